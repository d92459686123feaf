#include "foundation/persistence/DataManager.h"

#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/store/SaveStore.h"
#include "engine/store/StoreSync.h"

RINGLET_DEFINE_TYPE(DataManager, "DataManager") {}

namespace {

// Lets Init tell a record that was read from the default the store answers when it could not
// read one (the store then marks the key, so that its stored value is kept aside before the
// first write replaces it).
struct StoredRecord {
    std::optional<SaveData> record;
};
void from_json(const nlohmann::json& j, StoredRecord& stored) { stored.record = engine::StoreJson::Read<SaveData>(j); }

}  // namespace

void DataManager::Init() {
    auto& store = engine::SaveStore::Current();
    if (store.HasKey(KEYDATA)) {
        auto stored = store.Load<StoredRecord>(KEYDATA);
        if (stored.record) {
            _saveData = std::move(*stored.record);
            return;
        }
        engine::Log::Warning(std::string("DataManager: the stored record \"") + KEYDATA +
                                 "\" cannot be read; it is kept aside and a new record is used",
                             this);
    }
    _saveData = ::SaveData{};
    Save();
}

bool DataManager::Save() { return engine::SaveStore::Current().Save(KEYDATA, _saveData); }

void DataManager::SaveChat(int id, const std::string& message, bool isMine) {
    auto now = engine::Clock::Get().UtcNow();
    auto [it, added] = _saveData.ChatDataDict.try_emplace(id);
    if (added) it->second.LastTimeChat = now;
    it->second.MsgDatas.push_back({message, isMine});
    it->second.LastTimeChat = now;
}

bool DataManager::GetDataChat(int id, std::vector<MessageData>*& chatDatas) {
    auto it = _saveData.ChatDataDict.find(id);
    chatDatas = it == _saveData.ChatDataDict.end() ? nullptr : &it->second.MsgDatas;
    return chatDatas != nullptr;
}

void DataManager::DeleteData() { engine::SaveStore::Current().DeleteKey(KEYDATA); }

// The app may be gone soon after any of these, so the record, and every preference set before
// it, goes to the device at once rather than at the end of the frame.
void DataManager::SaveToDevice() {
    Save();
    engine::StoreSync::Now();
}

void DataManager::OnAppPause(bool pause) {
    if (pause) SaveToDevice();
}

void DataManager::OnAppFocus(bool focus) {
    if (!focus) SaveToDevice();
}

void DataManager::OnAppQuit() { SaveToDevice(); }

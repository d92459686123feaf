/*
 * Gives typed access to one JSON file store. Setters hand the value over and answer whether the
 * file holds it; getters start from the default and let a callback overwrite it. A callback that
 * throws makes the read log a warning and leaves the default in place. The process-wide current
 * store sits in a slot whose fallback throws, so it must be set before use.
 */
#include "engine/store/PrefStore.h"

#include <cmath>

#include "engine/core/CurrentSlot.h"
#include "engine/core/EngineFailure.h"
#include "engine/core/Log.h"
#include "engine/store/StoreJson.h"

namespace engine {
namespace {

// Only the host and the test fixture know the data folder, so there is no default store.
CurrentSlot<PrefStore>& Slot() {
    static CurrentSlot<PrefStore> slot(
        []() -> std::shared_ptr<PrefStore> {
            throw EngineFailure("PrefStore::Current: no preference store is set; the host sets one on its data folder");
        },
        SlotReset::ByOwner);
    return slot;
}

}  // namespace

PrefStore::PrefStore(std::filesystem::path folder, std::shared_ptr<IFileSystem> fs)
    : _file("PrefStore", std::move(folder), kFileName, std::move(fs)) {}

bool PrefStore::SetInt(const std::string& key, int value) { return _file.Put(key, value); }

int PrefStore::GetInt(const std::string& key, int defaultValue) {
    int out = defaultValue;
    // If the conversion throws, the assignment never happens and out is still the default.
    _file.Read(key, "int", [&](const nlohmann::json& j) { out = StoreJson::Read<int>(j); });
    return out;
}

bool PrefStore::SetFloat(const std::string& key, float value) {
    // JSON has no form for NaN or the infinities. Refusing them before the store is touched leaves
    // the key's earlier value as it was.
    if (!std::isfinite(value)) {
        Log::Warning("PrefStore: key \"" + key + "\" not set: " + std::to_string(value) + " cannot be stored");
        return false;
    }
    return _file.Put(key, value);
}

float PrefStore::GetFloat(const std::string& key, float defaultValue) {
    float out = defaultValue;
    _file.Read(key, "float", [&](const nlohmann::json& j) {
        // Whole numbers are refused too: after SetInt stores 3, GetFloat on that key warns and
        // answers the default.
        if (!j.is_number_float()) throw std::runtime_error("holds " + StoreJson::KindName(j) + ", not float");
        out = j.get<float>();
    });
    return out;
}

bool PrefStore::SetString(const std::string& key, const std::string& value) { return _file.Put(key, value); }

std::string PrefStore::GetString(const std::string& key, const std::string& defaultValue) {
    std::string out = defaultValue;
    _file.Read(key, "string", [&](const nlohmann::json& j) { out = StoreJson::Read<std::string>(j); });
    return out;
}

bool PrefStore::HasKey(const std::string& key) const { return _file.Has(key); }
bool PrefStore::DeleteKey(const std::string& key) { return _file.Erase(key); }
bool PrefStore::DeleteAll() { return _file.Clear(); }
// Setters already replace the file, so this adds the flush to the device and a new try after a
// failed write.
bool PrefStore::Save() { return _file.Flush(); }

PrefStore& PrefStore::Current() { return Slot().Current(); }
void PrefStore::SetCurrent(std::shared_ptr<PrefStore> store) { Slot().Set(std::move(store)); }
void PrefStore::Reset() { Slot().Reset(); }

}  // namespace engine

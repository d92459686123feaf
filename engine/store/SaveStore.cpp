#include "engine/store/SaveStore.h"

#include <mutex>

#include "engine/core/EngineFailure.h"

namespace engine {
namespace {

struct CurrentSlot {
    std::mutex mutex;
    std::shared_ptr<SaveStore> store;
};

CurrentSlot& Slot() {
    static CurrentSlot slot;
    return slot;
}

}  // namespace

SaveStore::SaveStore(std::filesystem::path folder, std::shared_ptr<IFileSystem> fs)
    : _file("SaveStore", std::move(folder), kFileName, std::move(fs)) {}

SaveStore& SaveStore::Current() {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    if (!slot.store) throw EngineFailure("SaveStore::Current: no save-file store is set; the host sets one on its data folder");
    return *slot.store;
}

void SaveStore::SetCurrent(std::shared_ptr<SaveStore> store) {
    auto& slot = Slot();
    std::lock_guard lock(slot.mutex);
    slot.store = std::move(store);
}

void SaveStore::Reset() { SetCurrent(nullptr); }

}  // namespace engine

#include "engine/store/SaveStore.h"

#include "engine/core/CurrentSlot.h"
#include "engine/core/EngineFailure.h"

namespace engine {
namespace {

// Only the host and the test fixture know the data folder, so there is no default store.
CurrentSlot<SaveStore>& Slot() {
    static CurrentSlot<SaveStore> slot(
        []() -> std::shared_ptr<SaveStore> {
            throw EngineFailure("SaveStore::Current: no save-file store is set; the host sets one on its data folder");
        },
        SlotReset::ByOwner);
    return slot;
}

}  // namespace

SaveStore::SaveStore(std::filesystem::path folder, std::shared_ptr<IFileSystem> fs)
    : _file("SaveStore", std::move(folder), kFileName, std::move(fs)) {}

SaveStore& SaveStore::Current() { return Slot().Current(); }
void SaveStore::SetCurrent(std::shared_ptr<SaveStore> store) { Slot().Set(std::move(store)); }
void SaveStore::Reset() { Slot().Reset(); }

}  // namespace engine

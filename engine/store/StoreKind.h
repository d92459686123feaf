#pragma once
// For the stores' tests: the two stores behind one face, so that a test runs once per store.
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/store/PosixFileSystem.h"
#include "engine/store/PrefStore.h"
#include "engine/store/SaveStore.h"

namespace engine {

// One store opened on a folder: change(v) stores v under "level" (for the save-file store as a
// list of 50 copies, so that a torn file would show), other() stores another key, flush() is the
// store's own flush.
struct StoreUnderTest {
    std::function<bool(int)> change;
    std::function<bool()> other;
    std::function<bool()> flush;
};

struct StoreKind {
    const char* name;
    const char* fileName;
    std::function<StoreUnderTest(const std::filesystem::path&, std::shared_ptr<IFileSystem>)> open;
    // What a new store over the folder finds under "level", -1 when nothing.
    std::function<int(const std::filesystem::path&)> read;

    // Folder syncs a flush makes in folder: none where syncing the file keeps its rename.
    static int FolderSyncsPerFlush(const std::filesystem::path& folder) {
        return PosixFileSystem().FileSyncKeepsRename(folder) ? 0 : 1;
    }

    static const std::vector<StoreKind>& Both() {
        static const std::vector<StoreKind> kinds = {
            {"PrefStore", PrefStore::kFileName,
             [](const std::filesystem::path& folder, std::shared_ptr<IFileSystem> fs) {
                 auto store = std::make_shared<PrefStore>(folder, fs);
                 return StoreUnderTest{[store](int v) { return store->SetInt("level", v); },
                                       [store] { return store->SetInt("other", 7); },
                                       [store] { return store->Save(); }};
             },
             [](const std::filesystem::path& folder) {
                 return PrefStore(folder).GetInt("level", -1);
             }},
            {"SaveStore", SaveStore::kFileName,
             [](const std::filesystem::path& folder, std::shared_ptr<IFileSystem> fs) {
                 auto store = std::make_shared<SaveStore>(folder, fs);
                 return StoreUnderTest{
                     [store](int v) { return store->Save("level", std::vector<int>(50, v)); },
                     [store] { return store->Save("other", 7); },
                     [store] { return store->Flush(); }};
             },
             [](const std::filesystem::path& folder) {
                 auto v = SaveStore(folder).Load<std::vector<int>>("level");
                 return v.size() == 50 ? v[0] : -1;
             }},
        };
        return kinds;
    }
};

}  // namespace engine

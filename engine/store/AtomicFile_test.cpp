#include "engine/store/AtomicFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>

#include "engine/core/Log.h"
#include "engine/store/PrefStore.h"
#include "engine/store/SaveStore.h"
#include "engine/testkit/FaultyFileSystem.h"
#include "engine/testkit/TestFolder.h"

namespace engine {
namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetConsoleLevel(Log::Silent()); }
    void TearDown() override { Log::SetConsoleLevel(static_cast<int>(LogLevel::Warning)); }
    TestFolder folder;
};

// One store opened on the folder: write(v) stores v under "level", other() stores another key,
// and read(folder) answers what a fresh store finds under "level".
struct StoreUnderTest {
    std::function<bool(int)> write;
    std::function<bool()> other;
};
struct StoreKind {
    const char* name;
    std::function<StoreUnderTest(const std::filesystem::path&, std::shared_ptr<IFileSystem>)> open;
    std::function<int(const std::filesystem::path&)> read;
};

const std::vector<StoreKind>& Kinds() {
    static const std::vector<StoreKind> kinds = {
        {"PrefStore",
         [](const std::filesystem::path& folder, std::shared_ptr<IFileSystem> fs) {
             auto store = std::make_shared<PrefStore>(folder, fs);
             return StoreUnderTest{[store](int v) { return store->SetInt("level", v); },
                                   [store] { return store->SetInt("other", 7); }};
         },
         [](const std::filesystem::path& folder) { return PrefStore(folder).GetInt("level", -1); }},
        {"SaveStore",
         [](const std::filesystem::path& folder, std::shared_ptr<IFileSystem> fs) {
             auto store = std::make_shared<SaveStore>(folder, fs);
             return StoreUnderTest{[store](int v) { return store->Save("level", std::vector<int>(50, v)); },
                                   [store] { return store->Save("other", 7); }};
         },
         [](const std::filesystem::path& folder) {
             auto v = SaveStore(folder).Load<std::vector<int>>("level");
             return v.size() == 50 ? v[0] : -1;
         }},
    };
    return kinds;
}

// Every call of a write is failed in turn. Before the rename the old file stays byte for byte;
// after it the new one is in place. Each failure is logged with its cause, no temporary file is
// left, and the value kept in memory reaches the file with the next successful write.
TEST_F(AtomicFileTest, AFailureAtAnyCallOfAWriteLeavesTheOldFileAndIsLogged) {
    for (const auto& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        ASSERT_TRUE(kind.open(folder.Path(), nullptr).write(1));
        const auto file = folder / (std::string(kind.name) == "PrefStore" ? PrefStore::kFileName : SaveStore::kFileName);
        const std::string oldBytes = TestFolder::Read(file);

        std::set<std::string> failed;
        for (int n = 1;; ++n) {
            auto fs = std::make_shared<FaultyFileSystem>();
            auto store = kind.open(folder.Path(), fs);
            LogCapture log;
            fs->FailCall(n);
            bool wrote = store.write(2);
            if (fs->Failed().empty()) {
                EXPECT_TRUE(wrote);
                break;
            }
            const std::string call = fs->Failed();
            SCOPED_TRACE("call " + std::to_string(n) + ", " + call);
            failed.insert(call);
            EXPECT_FALSE(wrote);
            EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "could not write " + file.string()));
            EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, std::strerror(FaultyFileSystem::ErrorFor(call))));
            EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempName(file)));
            if (call == "SyncDirectory") EXPECT_EQ(kind.read(folder.Path()), 2);
            else EXPECT_EQ(TestFolder::Read(file), oldBytes);

            EXPECT_TRUE(store.other());
            EXPECT_EQ(kind.read(folder.Path()), 2);
            TestFolder::Write(file, oldBytes);
        }
        EXPECT_EQ(failed, (std::set<std::string>{"Open", "Write", "Sync", "Close", "Rename", "SyncDirectory"}));
    }
}

TEST_F(AtomicFileTest, BackupsTakeTheFirstFreeNameAndNeverReplaceAnEarlierOne) {
    PosixFileSystem fs;
    const auto file = folder / "data.json";
    TestFolder::Write(AtomicFile::BackupName(file, 1), "first");
    TestFolder::Write(file, "second");
    std::filesystem::path backup;
    ASSERT_EQ(AtomicFile::MoveAside(fs, file, backup), "");
    EXPECT_EQ(backup, AtomicFile::BackupName(file, 2));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(TestFolder::Read(AtomicFile::BackupName(file, 1)), "first");
    EXPECT_EQ(TestFolder::Read(backup), "second");

    TestFolder::Write(file, "third");
    ASSERT_EQ(AtomicFile::CopyAside(fs, file, "third", backup), "");
    EXPECT_EQ(backup, AtomicFile::BackupName(file, 3));
    EXPECT_EQ(TestFolder::Read(backup), "third");
    EXPECT_EQ(TestFolder::Read(file), "third");
}

}  // namespace
}  // namespace engine

#include "engine/store/AtomicFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/PrefStore.h"
#include "engine/store/SaveStore.h"
#include "engine/store/StoreKind.h"
#include "engine/store/StoreSync.h"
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

// The faulty file system on a file system whose file syncs do not keep renames, where a flush
// syncs the folder too.
class FaultyFolderSyncing : public FaultyFileSystem {
public:
    bool FileSyncKeepsRename(const std::filesystem::path&) override { return false; }
};

// Every call of a change and of its later device flush is failed in turn, with and without the
// folder sync. A failure in the change fails it and leaves the old file byte for byte; one in
// the flush leaves the new file in place and fails the flush; one in making the next change's
// file ahead, at the end of the flush, changes nothing. Each failure is logged with its cause,
// no temporary file is left, and the next change writes and flushes the file whole again.
TEST_F(AtomicFileTest, AFailureAtAnyCallOfAWriteOrItsFlushIsLoggedAndLosesNothing) {
    struct Disk {
        const char* name;
        std::function<std::shared_ptr<FaultyFileSystem>()> make;
        bool syncsFolder;
    } disks[] = {
        {"file sync keeps the rename", [] { return std::make_shared<FaultyFileSystem>(); },
         StoreKind::FolderSyncsPerFlush(folder.Path()) > 0},
        {"folder synced after the file", [] { return std::make_shared<FaultyFolderSyncing>(); },
         true},
    };
    for (const auto& disk : disks)
        for (const auto& kind : StoreKind::Both()) {
            SCOPED_TRACE(std::string(disk.name) + ", " + kind.name);
            ASSERT_TRUE(kind.open(folder.Path(), nullptr).change(1));
            const auto file = folder / kind.fileName;
            const std::string oldBytes = TestFolder::Read(file);

            std::set<std::string> failed;
            for (int n = 1;; ++n) {
                auto fs = disk.make();
                auto store = kind.open(folder.Path(), fs);
                LogCapture log;
                fs->FailCall(n);
                const bool wrote = store.change(2);
                const std::size_t callsOfTheChange = fs->Calls().size();
                const bool flushed = StoreSync::Now();
                if (fs->Failed().empty()) {
                    EXPECT_TRUE(wrote);
                    EXPECT_TRUE(flushed);
                    break;
                }
                const std::string call = fs->Failed();
                const bool inTheChange = static_cast<std::size_t>(n) <= callsOfTheChange;
                const bool makingTheNext = !inTheChange && call == "Open";
                SCOPED_TRACE("call " + std::to_string(n) + ", " + call);
                failed.insert((inTheChange     ? "change: "
                               : makingTheNext ? "next file: "
                                               : "flush: ") +
                              call);
                if (inTheChange) {
                    EXPECT_FALSE(wrote);
                    EXPECT_TRUE(
                        log.ContainsSubstring(LogLevel::Error, "could not write " + file.string()));
                    EXPECT_EQ(TestFolder::Read(file), oldBytes);
                } else if (makingTheNext) {
                    EXPECT_TRUE(wrote);
                    EXPECT_TRUE(flushed);
                    EXPECT_EQ(kind.read(folder.Path()), 2);
                } else {
                    EXPECT_TRUE(wrote);
                    EXPECT_FALSE(flushed);
                    EXPECT_TRUE(
                        log.ContainsSubstring(LogLevel::Error, "could not flush " + file.string()));
                    EXPECT_EQ(kind.read(folder.Path()), 2);
                }
                if (!makingTheNext) {
                    EXPECT_TRUE(log.ContainsSubstring(
                        LogLevel::Error, std::strerror(FaultyFileSystem::ErrorFor(call))));
                }
                EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempName(file)));

                EXPECT_TRUE(store.other());
                EXPECT_TRUE(StoreSync::Now());
                EXPECT_EQ(kind.read(folder.Path()), 2);
                TestFolder::Write(file, oldBytes);
            }
            std::set<std::string> calls = {"change: Open", "change: Write", "change: Rename",
                                           "flush: Sync", "next file: Open"};
            if (disk.syncsFolder) calls.insert("flush: SyncDirectory");
            EXPECT_EQ(failed, calls);
        }
}

// After a flush, the next change's file is already made: the change only writes and renames.
TEST_F(AtomicFileTest, AChangeAfterAFlushWritesIntoTheFileMadeAhead) {
    for (const auto& kind : StoreKind::Both()) {
        SCOPED_TRACE(kind.name);
        auto fs = std::make_shared<FaultyFileSystem>();
        auto store = kind.open(folder.Path(), fs);
        ASSERT_TRUE(store.change(1));
        ASSERT_TRUE(StoreSync::Now());
        fs->FailCall(0);
        ASSERT_TRUE(store.change(2));
        EXPECT_EQ(fs->Calls(), (std::vector<std::string>{"Write", "Rename"}));
        EXPECT_EQ(kind.read(folder.Path()), 2);
    }
}

// Two stores on one file, each with a file made ahead, change it in turn: whichever takes the
// temporary name from the other, every change lands whole, and the last one wins.
TEST_F(AtomicFileTest, TwoStoresOnOneFileNeverWriteIntoEachOthersFile) {
    for (const auto& kind : StoreKind::Both()) {
        SCOPED_TRACE(kind.name);
        auto first = kind.open(folder.Path(), nullptr);
        auto second = kind.open(folder.Path(), nullptr);
        const std::function<bool(int)> order[] = {first.change,  second.change, first.change,
                                                  second.change, second.change, first.change};
        int value = 10;
        for (const auto& change : order) {
            ASSERT_TRUE(change(++value));
            ASSERT_TRUE(StoreSync::Now());  // each store makes its next file ahead
            LogCapture log;
            EXPECT_EQ(kind.read(folder.Path()), value);
            EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
        }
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

#include "engine/store/AtomicFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>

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

// Every call of a change and of its later device flush is failed in turn. A failure up to the
// rename fails the change and leaves the old file byte for byte; one in the flush leaves the new
// file in place and fails the flush. Each failure is logged with its cause, no temporary file is
// left, and the next change writes and flushes the file whole again.
TEST_F(AtomicFileTest, AFailureAtAnyCallOfAWriteOrItsFlushIsLoggedAndLosesNothing) {
    const std::set<std::string> beforeTheRename = {"Open", "Write", "Rename"};
    for (const auto& kind : StoreKind::Both()) {
        SCOPED_TRACE(kind.name);
        ASSERT_TRUE(kind.open(folder.Path(), nullptr).change(1));
        const auto file = folder / kind.fileName;
        const std::string oldBytes = TestFolder::Read(file);

        std::set<std::string> failed;
        for (int n = 1;; ++n) {
            auto fs = std::make_shared<FaultyFileSystem>();
            auto store = kind.open(folder.Path(), fs);
            LogCapture log;
            fs->FailCall(n);
            const bool wrote = store.change(2);
            const bool flushed = StoreSync::Now();
            if (fs->Failed().empty()) {
                EXPECT_TRUE(wrote);
                EXPECT_TRUE(flushed);
                break;
            }
            const std::string call = fs->Failed();
            SCOPED_TRACE("call " + std::to_string(n) + ", " + call);
            failed.insert(call);
            if (beforeTheRename.count(call)) {
                EXPECT_FALSE(wrote);
                EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "could not write " + file.string()));
                EXPECT_EQ(TestFolder::Read(file), oldBytes);
            } else {
                EXPECT_TRUE(wrote);
                EXPECT_FALSE(flushed);
                EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "could not flush " + file.string()));
                EXPECT_EQ(kind.read(folder.Path()), 2);
            }
            EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, std::strerror(FaultyFileSystem::ErrorFor(call))));
            EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempName(file)));

            EXPECT_TRUE(store.other());
            EXPECT_TRUE(StoreSync::Now());
            EXPECT_EQ(kind.read(folder.Path()), 2);
            TestFolder::Write(file, oldBytes);
        }
        EXPECT_EQ(failed, (std::set<std::string>{"Open", "Write", "Rename", "Sync", "Close", "SyncDirectory"}));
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

#include "engine/store/StoreSync.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/loop/Engine.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/PrefStore.h"
#include "engine/store/SaveStore.h"
#include "engine/store/StoreKind.h"
#include "engine/testkit/FaultyFileSystem.h"
#include "engine/testkit/TestFolder.h"

namespace engine {
namespace {

long CountOf(const std::vector<std::string>& calls, const std::string& name) {
    return std::count(calls.begin(), calls.end(), name);
}

class StoreSyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleLevel(Log::Silent());
        Engine::Reset();
        Clock::Set(std::make_shared<FakeClock>());
        Engine::Boot();
    }
    void TearDown() override {
        Engine::Reset();
        StaticReset::RunAll();
        Clock::Reset();
        Log::SetConsoleLevel(static_cast<int>(LogLevel::Warning));
    }
    TestFolder folder;
};

// Changes replace the file without a device flush; the end of the frame flushes the last file
// once, however many changes the frame made, and a frame without changes flushes nothing.
TEST_F(StoreSyncTest, ChangesReachTheFileAtOnceAndTheDeviceOnceAtTheEndOfTheirFrame) {
    for (const auto& kind : StoreKind::Both()) {
        SCOPED_TRACE(kind.name);
        auto fs = std::make_shared<FaultyFileSystem>();
        auto store = kind.open(folder.Path(), fs);
        fs->FailCall(0);
        ASSERT_TRUE(store.change(1));
        ASSERT_TRUE(store.change(2));
        EXPECT_EQ(CountOf(fs->Calls(), "Sync"), 0);
        EXPECT_EQ(CountOf(fs->Calls(), "SyncDirectory"), 0);
        EXPECT_EQ(kind.read(folder.Path()), 2);

        Engine::StepBy(Engine::FrameSeconds);
        EXPECT_EQ(CountOf(fs->Calls(), "Sync"), 1);
        EXPECT_EQ(CountOf(fs->Calls(), "SyncDirectory"),
                  StoreKind::FolderSyncsPerFlush(folder.Path()));

        fs->FailCall(0);
        Engine::StepBy(Engine::FrameSeconds);
        EXPECT_TRUE(fs->Calls().empty());
    }
}

// The store's own flush, and closing the store, flush at once; the frame then has nothing left.
TEST_F(StoreSyncTest, FlushAndClosingTheStoreReachTheDeviceAtOnce) {
    for (const auto& kind : StoreKind::Both()) {
        SCOPED_TRACE(kind.name);
        auto fs = std::make_shared<FaultyFileSystem>();
        {
            auto store = kind.open(folder.Path(), fs);
            ASSERT_TRUE(store.change(3));
            fs->FailCall(0);
            EXPECT_TRUE(store.flush());
            EXPECT_EQ(CountOf(fs->Calls(), "Sync"), 1);
            EXPECT_EQ(CountOf(fs->Calls(), "SyncDirectory"),
                      StoreKind::FolderSyncsPerFlush(folder.Path()));
            ASSERT_TRUE(store.change(4));
            fs->FailCall(0);
        }
        EXPECT_EQ(CountOf(fs->Calls(), "Sync"), 1);
        fs->FailCall(0);
        Engine::StepBy(Engine::FrameSeconds);
        EXPECT_TRUE(fs->Calls().empty());
        EXPECT_EQ(kind.read(folder.Path()), 4);
    }
}

// A process killed the moment a change returned, before any frame ended, finds it at its next
// start, in a file that loads without a warning.
TEST_F(StoreSyncTest, AProcessKilledRightAfterAChangeFindsItAtTheNextStart) {
    for (const auto& kind : StoreKind::Both()) {
        SCOPED_TRACE(kind.name);
        ASSERT_TRUE(kind.open(folder.Path(), nullptr).change(1));
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto store =
                kind.open(folder.Path(), nullptr);  // alive, so nothing flushes on the way out
            if (store.change(4242)) ::raise(SIGKILL);
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the change failed in the child";
        LogCapture log;
        EXPECT_EQ(kind.read(folder.Path()), 4242);
        EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
    }
}

}  // namespace
}  // namespace engine

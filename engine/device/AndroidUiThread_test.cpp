/*
 * Checks the order, thread and error handling of posted runnables in Thread mode, then how they
 * are held and released in Manual mode. The fixture resets the shared state around each test, so
 * no mode or queued runnable carries over.
 */
#include "engine/device/AndroidUiThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

class AndroidUiThreadTest : public ::testing::Test {
protected:
    void SetUp() override { AndroidUiThread::Reset(); }
    void TearDown() override { AndroidUiThread::Reset(); }
};

TEST_F(AndroidUiThreadTest, RunnablesRunInOrderOnOneOtherThreadAndFailuresAreLogged) {
    LogCapture log;
    Log::SetConsoleLevel(Log::Silent());
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    for (int i = 0; i < 20; ++i) {
        AndroidUiThread::Post([&, i] {
            std::lock_guard lock(mutex);
            order.push_back(i);
            threads.push_back(std::this_thread::get_id());
            EXPECT_TRUE(AndroidUiThread::IsUiThread());
        });
        // Posted right after runnable 10, so runnables 11 to 19 show that the worker outlives an
        // exception.
        if (i == 10) AndroidUiThread::Post([] { throw std::runtime_error("boom"); });
    }
    // The runnables hold references to the locals above, so they must finish before the results
    // are read.
    ASSERT_TRUE(AndroidUiThread::WaitIdle());
    Log::SetConsoleLevel(static_cast<int>(LogLevel::Warning));
    std::lock_guard lock(mutex);
    ASSERT_EQ(order.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(order[i], i);
    for (auto id : threads) EXPECT_EQ(id, threads[0]);
    EXPECT_NE(threads[0], std::this_thread::get_id());
    EXPECT_FALSE(AndroidUiThread::IsUiThread());
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "Exception on the Android UI thread: boom"));
}

TEST_F(AndroidUiThreadTest, ManualModeHoldsRunnablesUntilTheTestRunsThem) {
    AndroidUiThread::SetMode(AndroidUiMode::Manual);
    int ran = 0;
    AndroidUiThread::Post([&] {
        ++ran;
        AndroidUiThread::Post([&] { ++ran; });
    });
    EXPECT_EQ(ran, 0);
    // The outer runnable queues a second one while it runs, and the same call picks that up too:
    // two run, not one.
    EXPECT_EQ(AndroidUiThread::RunPending(), 2);
    EXPECT_EQ(ran, 2);

    AndroidUiThread::Post([&] { ++ran; });
    // The third runnable was queued in Manual mode, when no worker existed, so the switch itself
    // has to start one.
    AndroidUiThread::SetMode(AndroidUiMode::Thread);
    ASSERT_TRUE(AndroidUiThread::WaitIdle());
    EXPECT_EQ(ran, 3);
}

}  // namespace
}  // namespace engine

/*
 * Tests the order of posted work and what Drain does with nested posts and exceptions. The queue
 * is shared by the process, so each test starts with Reset.
 */
#include "engine/core/MainThread.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(MainThread, PostedWorkRunsAtDrainInPostOrder) {
    MainThread::Reset();
    std::vector<int> order;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) MainThread::Post([&order, i] { order.push_back(i); });
    });
    // After the join, the test thread can read order without a lock.
    worker.join();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(MainThread::Drain(), 100);
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
}

TEST(MainThread, WorkPostedWhileDrainingWaitsAndFailuresAreLogged) {
    MainThread::Reset();
    LogCapture log;
    // Mutes only the console; the capture still receives the line.
    Log::SetConsoleLevel(Log::Silent());
    int ran = 0;
    MainThread::Post([&] {
        MainThread::Post([&] { ++ran; });
        throw std::runtime_error("bad");
    });
    MainThread::Post([&] { ++ran; });
    // Two items ran, one of them throwing; the nested post is still waiting, so ran is 1.
    EXPECT_EQ(MainThread::Drain(), 2);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unhandled exception in posted work: bad"));
    EXPECT_EQ(MainThread::Drain(), 1);
    EXPECT_EQ(ran, 2);
    Log::SetConsoleLevel(static_cast<int>(LogLevel::Warning));
}

}  // namespace
}  // namespace engine

/*
 * Checks when and where scheduled work runs: in the queue phase of a later frame, on the main
 * thread, in the order it was scheduled, and by real time. The tests advance the frames themselves
 * and compare the marks the work leaves behind. The last one separates an engine reset, which
 * pending work survives, from the scheduler's own reset, which drops it.
 */
#include "engine/sdk/SdkScheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/loop/FrameHooks.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

class SdkSchedulerTest : public EngineTest {
protected:
    std::vector<std::string> order;
    // Leaves one mark from the main-thread queue and one from the input phase. Work that runs
    // between them shows up as "queue", "sdk", "input".
    void MarkPhases() {
        MainThread::Post([this] { order.push_back("queue"); });
        FrameHooks::Add(FramePhase::Input, [this] { order.push_back("input"); });
    }
};

TEST_F(SdkSchedulerTest, WorkRunsInTheQueuePhaseAfterItsFramesAndNeverInsideTheCall) {
    std::vector<std::int64_t> ranAt;
    // Zero frames count as one, so this runs in the next frame and not inside Schedule. Of the
    // four frames below, the first and third run the two items, and the fourth shows that neither
    // runs again.
    SdkScheduler::Schedule(SdkDelay::Frames(0), [&] { ranAt.push_back(Time::FrameCount()); });
    SdkScheduler::Schedule(SdkDelay::Frames(3), [&] { ranAt.push_back(Time::FrameCount()); });
    EXPECT_TRUE(ranAt.empty());
    std::int64_t start = Time::FrameCount();
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_EQ(ranAt, (std::vector<std::int64_t>{start + 1, start + 3}));

    MarkPhases();
    SdkScheduler::Schedule({}, [&] { order.push_back("sdk"); });
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"queue", "sdk", "input"}));
}

TEST_F(SdkSchedulerTest, SecondsAreRealTimeAndCountWhileGameTimeStands) {
    // Game time stands still at scale 0, yet the item must wait at 0.9 s and have run by 1.1 s of
    // real time.
    Time::SetScale(0);
    bool ran = false;
    SdkScheduler::Schedule(SdkDelay::Seconds(1.0), [&] { ran = true; });
    Run(0.9f);
    EXPECT_FALSE(ran);
    Run(0.2f);
    EXPECT_TRUE(ran);
}

TEST_F(SdkSchedulerTest, WorkScheduledOnAnotherThreadRunsOnTheMainThreadInTheQueuePhase) {
    std::thread::id ranOn;
    auto mainId = std::this_thread::get_id();
    std::thread worker([&] { SdkScheduler::Schedule({}, [&] {
        ranOn = std::this_thread::get_id();
        order.push_back("sdk");
    }); });
    // Joining first makes sure the item is queued before the single frame below. The worker only
    // schedules, so ranOn and order are written on the main thread.
    worker.join();
    MarkPhases();
    Frame();
    EXPECT_EQ(ranOn, mainId);
    EXPECT_EQ(order, (std::vector<std::string>{"queue", "sdk", "input"}));
}

TEST_F(SdkSchedulerTest, AFailingItemIsLoggedAndTheOthersOfTheTickStillRunInOrder) {
    std::vector<int> ran;
    SdkScheduler::Schedule({}, [&] { ran.push_back(1); });
    // Placed between two good items, so the result shows that the one after it still runs and the
    // order is kept.
    SdkScheduler::Schedule({}, [] { throw std::runtime_error("boom"); });
    SdkScheduler::Schedule({}, [&] { ran.push_back(3); });
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_TRUE(Logged().ContainsSubstring(LogLevel::Error, "boom"));
}

TEST_F(SdkSchedulerTest, AnEngineResetAndBootKeepsTheTickAndAStaticResetDropsPendingWork) {
    bool ran = false;
    SdkScheduler::Schedule(SdkDelay::Frames(2), [&] { ran = true; });
    // The item waits in the scheduler's own list, so clearing the engine's frame hooks does not
    // lose it. Boot then hooks the tick up again, and two frames meet the delay of two.
    Engine::Reset();
    Engine::Boot();
    Frame();
    Frame();
    EXPECT_TRUE(ran);

    bool dropped = true;
    SdkScheduler::Schedule({}, [&] { dropped = false; });
    // Unlike the engine's reset, this empties the list. The flag would turn false if the item
    // still ran in the next frame.
    SdkScheduler::Reset();
    EXPECT_EQ(SdkScheduler::Pending(), 0);
    Frame();
    EXPECT_TRUE(dropped);
    // And work scheduled after the reset hooks the tick up again.
    bool later = false;
    // The reset also forgot the hook, so Schedule has to install it. On the main thread it does so
    // at once, and one frame is enough.
    SdkScheduler::Schedule({}, [&] { later = true; });
    Frame();
    EXPECT_TRUE(later);
}

}  // namespace
}  // namespace engine

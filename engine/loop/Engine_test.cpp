/*
 * Checks how a frame measures time and when stepping is refused. The fixture supplies a manual
 * clock, which stands still unless a test or StepBy moves it, so the expected deltas are known;
 * one case swaps in the real clock.
 */
#include "engine/loop/Engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

class EngineStepTest : public EngineTest {};

TEST_F(EngineStepTest, StepTakesTheDeltaTheClockMeasured) {
    TestClock().Advance(0.25);
    Engine::Step();
    EXPECT_FLOAT_EQ(Time::RealDelta(), 0.25f);
    Engine::Step();  // the manual clock stood still
    EXPECT_EQ(Time::RealDelta(), 0.0f);
    EXPECT_DOUBLE_EQ(Time::RealTimeExact(), 0.25);
}

TEST_F(EngineStepTest, StepByMovesTheManualClockThenRunsOneFrame) {
    double before = TestClock().Monotonic();
    auto frame = Time::FrameCount();
    Engine::StepBy(0.1);
    EXPECT_DOUBLE_EQ(TestClock().Monotonic() - before, 0.1);
    EXPECT_EQ(Time::FrameCount(), frame + 1);
    EXPECT_FLOAT_EQ(Time::RealDelta(), 0.1f);
}

TEST_F(EngineStepTest, StepByOnAClockThatFollowsRealTimeIsRefused) {
    Clock::Set(std::make_shared<RealClock>());
    auto frame = Time::FrameCount();
    EXPECT_THROW(Engine::StepBy(0.1), std::logic_error);
    // RunFor fails in the StepBy of its first frame, so the frame count has not moved.
    EXPECT_THROW(Engine::RunFor(1.0), std::logic_error);
    EXPECT_EQ(Time::FrameCount(), frame);
    Engine::Step();  // the real clock paces its own frames
    EXPECT_EQ(Time::FrameCount(), frame + 1);
}

TEST_F(EngineStepTest, RunForRunsNoFrameForNoTimeAndRefusesALengthNoCounterHolds) {
    struct Case {
        double seconds;
        std::int64_t frames;  // -1: refused
    };
    // At the default frame length 0.5 s divides to just under 30 and rounds up; 1e308 overflows to
    // infinity in the division, so it is refused like INFINITY.
    const Case cases[] = {{0.0, 0}, {-3.0, 0}, {std::nan(""), 0}, {0.5, 30}, {1e308, -1}, {INFINITY, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        auto frame = Time::FrameCount();
        if (c.frames < 0) {
            EXPECT_THROW(Engine::RunFor(c.seconds), std::invalid_argument);
            // The number of frames is worked out before the first one, so a refusal leaves none
            // run.
            EXPECT_EQ(Time::FrameCount(), frame);
        } else {
            Engine::RunFor(c.seconds);
            EXPECT_EQ(Time::FrameCount(), frame + c.frames);
        }
    }
}

}  // namespace
}  // namespace engine

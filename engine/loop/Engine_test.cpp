#include "engine/loop/Engine.h"

#include <gtest/gtest.h>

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
    EXPECT_THROW(Engine::RunFor(1.0), std::logic_error);
    EXPECT_EQ(Time::FrameCount(), frame);
    Engine::Step();  // the real clock paces its own frames
    EXPECT_EQ(Time::FrameCount(), frame + 1);
}

}  // namespace
}  // namespace engine

#include "engine/core/Clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ClockWait, AManualClockReturnsAtOnceAndStaysWhereItIs) {
    FakeClock clock;
    clock.Advance(2.0);
    clock.WaitUntil(5.0);
    EXPECT_DOUBLE_EQ(clock.Monotonic(), 2.0);
    // A sleep is different: it is a length of time, which a manual clock lets pass.
    clock.Sleep(0.5);
    EXPECT_DOUBLE_EQ(clock.Monotonic(), 2.5);
}

TEST(ClockWait, TheRealClockNeverReturnsBeforeTheMoment) {
    RealClock clock;
    // Inside the spin margin: no sleep, only the spin, which must still reach the moment.
    double moment = clock.Monotonic() + 0.002;
    clock.WaitUntil(moment);
    EXPECT_GE(clock.Monotonic(), moment);
    double past = clock.Monotonic() - 1.0;
    clock.WaitUntil(past);
    EXPECT_GE(clock.Monotonic(), past);
}

}  // namespace
}  // namespace engine

#include "engine/device/Haptics.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(Haptics, CallsAreLoggedWithTheirTimeAndPassedToTheListener) {
    Haptics::Reset();
    auto clock = std::make_shared<FakeClock>();
    Clock::Set(clock);
    std::vector<std::string> heard;
    Haptics::SetListener([&](const HapticCall& c) { heard.push_back(c.Describe()); });
    Haptics::PlayPreset(HapticPreset::LightImpact);
    clock->Advance(2.5);
    Haptics::PlayConstant(1, 1, 1);
    Haptics::PlayPreset(HapticPreset::Failure);
    auto calls = Haptics::Calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].preset, HapticPreset::LightImpact);
    EXPECT_EQ(calls[1].kind, HapticCall::Kind::Constant);
    EXPECT_DOUBLE_EQ(calls[1].time - calls[0].time, 2.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"preset LightImpact", "constant amplitude 1 frequency 1 for 1 s",
                                               "preset Failure"}));

    LogCapture log;
    Log::SetConsoleLevel(Log::Silent());
    Haptics::PlayConstant(2, -1, 0.5f);
    Log::SetConsoleLevel(static_cast<int>(LogLevel::Warning));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_FLOAT_EQ(Haptics::Calls().back().amplitude, 1);
    EXPECT_FLOAT_EQ(Haptics::Calls().back().frequency, 0);
    Haptics::Reset();
    Clock::Reset();
}

}  // namespace
}  // namespace engine

/*
 * Compares the vibration calls with the record the Android runtime keeps of calls by method name.
 * That runtime is reset around each test, so the counts belong to one test alone. One test goes
 * through the call forms with the switch at its default; the other turns the switch off and
 * expects no vibrate call at all.
 */
#include "foundation/audio/MyLibVibration.h"

#include <gtest/gtest.h>

#include "engine/device/AndroidRuntime.h"
#include "engine/testkit/EngineTest.h"

namespace {

using engine::AndroidRuntime;
using MyLib::Vibration;

class VibrationTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AndroidRuntime::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        AndroidRuntime::Reset();
    }
};

TEST_F(VibrationTest, VibrateCallsTheVibratorServiceInEachForm) {
    Vibration::Vibrate();
    Vibration::Vibrate(std::int64_t{120});
    Vibration::Vibrate({0, 100, 50}, -1);
    Vibration::Cancel();
    auto calls = AndroidRuntime::CallsTo("vibrate");
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(std::get<std::int64_t>(calls[0].args[0]), Vibration::kDefaultMilliseconds);
    EXPECT_EQ(std::get<std::int64_t>(calls[1].args[0]), 120);
    // A pattern travels as two arguments, the timings and the repeat value, where a plain length
    // travels as one.
    EXPECT_EQ(calls[2].args.size(), 2u);
    EXPECT_EQ(AndroidRuntime::CallsTo("cancel").size(), 1u);
    EXPECT_EQ(AndroidRuntime::CallsTo("getSystemService").size(), 1u);  // taken once
    EXPECT_TRUE(Vibration::HasVibrator());
}

TEST_F(VibrationTest, TheStoredSwitchTurnsVibrationOff) {
    EXPECT_TRUE(Vibration::IsVibrateEnable());
    Vibration::IsVibrateEnable(false);
    Restart();
    EXPECT_FALSE(Vibration::IsVibrateEnable());
    Vibration::Vibrate();
    Vibration::Vibrate({0, 100}, 0);
    EXPECT_TRUE(AndroidRuntime::CallsTo("vibrate").empty());
}

}  // namespace

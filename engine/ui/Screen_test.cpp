/*
 * Checks the default screen, which changes keep or drop the safe area, and that a rejected setting
 * leaves the previous values readable.
 */
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/testkit/EngineTest.h"

namespace engine::ui {
namespace {

class UiScreenTest : public EngineTest {};

TEST_F(UiScreenTest, DefaultsAndDensity) {
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_FLOAT_EQ(Screen::Density(), 2.75f);
    // A 300 by 250 point rectangle in pixels.
    EXPECT_FLOAT_EQ(300 * Screen::Density(), 825);
    EXPECT_FLOAT_EQ(250 * Screen::Density(), 687.5f);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 1920}));
}

TEST_F(UiScreenTest, SafeAreaIsASettingThatANewSizeClears) {
    Screen::SetSafeArea({0, 100, 1080, 1700});
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 100, 1080, 1700}));
    Screen::SetDpi(480);
    // 480 / 160 = 3. The density change copies the remaining settings, so the safe area below is
    // still the one set above.
    EXPECT_FLOAT_EQ(Screen::Density(), 3);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 100, 1080, 1700}));
    Screen::SetResolution(720, 1280);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 720, 1280}));
    // Size and safe area arrive together, so the area is checked against the new 3040 height;
    // against the previous 1280 a height of 2900 would throw.
    Screen::Configure({1440, 3040, 560, Rect{0, 0, 1440, 2900}});
    EXPECT_EQ(Screen::SafeArea().height, 2900);
    Screen::Reset();
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 1920}));
}

TEST_F(UiScreenTest, BadSettingsThrowAndChangeNothing) {
    EXPECT_THROW(Screen::SetResolution(0, 100), std::invalid_argument);
    EXPECT_THROW(Screen::SetDpi(-1), std::invalid_argument);
    // The right edge, 0 + 2000, lies beyond the 1080 wide screen.
    EXPECT_THROW(Screen::SetSafeArea({0, 0, 2000, 100}), std::invalid_argument);
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_FLOAT_EQ(Screen::Dpi(), 440);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 1920}));
}

}  // namespace
}  // namespace engine::ui

/*
 * Plays the pop-up in the shipped loading scene, with taps going through the scene's own wiring
 * and game time run forward by RunTo. The tests cover the year wheel, the two button waits, the
 * effect of a touch on the idle time, and the privacy link. Times are game seconds since the
 * loading scene started, not since the pop-up opened.
 */
#include "phone/menu/UIPopupAgeSelect.h"

#include <gtest/gtest.h>

#include "engine/device/AppEnvironment.h"
#include "phone/menu/testkit/LoadingSceneTest.h"

namespace {

class UIPopupAgeSelectTest : public LoadingSceneTest {
protected:
    // The first launch up to the open pop-up, its buttons shown.
    void OpenPopup() {
        StartApp();
        // The pop-up is open by 10.05 s, so even the longer wait of 10 s is over at 20.05 s.
        RunTo(20.1);
        ASSERT_TRUE(IsShown(Buttons()));
    }
    static std::vector<std::string> Wheel() {
        return {TextAt("MenuCanvas/PopupAgeSelect/YearWheel/PrevYear")->GetText(),
                TextAt("MenuCanvas/PopupAgeSelect/YearWheel/CurrentYear")->GetText(),
                TextAt("MenuCanvas/PopupAgeSelect/YearWheel/NextYear")->GetText()};
    }
};

TEST_F(UIPopupAgeSelectTest, NextStopsAt2014AndPreviousHasNoLowerLimit) {
    OpenPopup();
    EXPECT_EQ(AgeSelect()->CurrentYear(), 2007);
    for (int i = 0; i < 7; ++i) Tap("YearWheel/Next");
    EXPECT_EQ(AgeSelect()->CurrentYear(), 2014);
    EXPECT_EQ(Wheel(), (std::vector<std::string>{"2013", "2014", "2015"}));
    // The wheel already stands at 2014 after seven taps from 2007, so these three must change
    // nothing.
    for (int i = 0; i < 3; ++i) Tap("YearWheel/Next");
    EXPECT_EQ(AgeSelect()->CurrentYear(), 2014);
    // 2014 - 120 = 1894, well below kFirstYear.
    for (int i = 0; i < 120; ++i) Tap("YearWheel/Prev");
    EXPECT_EQ(AgeSelect()->CurrentYear(), 1894);
    EXPECT_EQ(Wheel(), (std::vector<std::string>{"1893", "1894", "1895"}));
}

// With the rectangle beside the pop-up already loaded the buttons come after 5 s, else after 10 s.
struct ButtonsCase {
    const char* name;
    bool loaded;
    double seconds;
};

class PopupButtonsTest : public UIPopupAgeSelectTest, public ::testing::WithParamInterface<ButtonsCase> {};

TEST_P(PopupButtonsTest, ButtonsAppearAfterTheirWait) {
    StartApp({.mediationFills = GetParam().loaded, .remoteValues = {}});
    RunTo(10.05);
    ASSERT_TRUE(IsShown(Popup()));
    // Makes sure the parameter really produced the load state the pop-up chooses its wait by;
    // otherwise the case would time the wrong branch.
    ASSERT_EQ(AdsManager::Instance()->IsMrecLoaded(), GetParam().loaded);
    // Taken slightly after the real opening, hence the 0.1 s of slack in the early check. Read at
    // 10.05 with a 5 s wait, the checks fall at 14.95 and 15.10.
    const double opened = Now();
    EXPECT_FALSE(IsShown(Buttons()));
    RunTo(opened + GetParam().seconds - 0.1);
    EXPECT_FALSE(IsShown(Buttons()));
    RunTo(opened + GetParam().seconds + 0.05);
    EXPECT_TRUE(IsShown(Buttons()));
}

INSTANTIATE_TEST_SUITE_P(Rectangle, PopupButtonsTest,
                         ::testing::Values(ButtonsCase{"Loaded", true, 5}, ButtonsCase{"NotLoaded", false, 10}),
                         [](const auto& test) { return std::string(test.param.name); });

// One touch of the wheel or the toggle keeps the pop-up open past the idle time until confirm.
class PopupTouchTest : public UIPopupAgeSelectTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PopupTouchTest, OneTouchKeepsThePopupOpenUntilConfirm) {
    StartApp();
    RunTo(12);
    Tap(GetParam());
    // A pop-up open by 12 s would have idled out by 32 s, so at 45 s only the touch can have kept
    // it.
    RunTo(45);
    ASSERT_TRUE(IsShown(Popup()));
    EXPECT_TRUE(LoadingSceneIsLoaded());
    EXPECT_TRUE(AgeSelect()->IsInteractedUI());
    Tap("Buttons/Confirm");
    EXPECT_FALSE(IsShown(Popup()));
    EXPECT_EQ(Status()->GetText(), "Loading game scene...");
}

INSTANTIATE_TEST_SUITE_P(Touches, PopupTouchTest, ::testing::Values("YearWheel/Next", "YearWheel/Prev", "Agree"),
                         [](const auto& test) {
                             std::string name = test.param;
                             // Test names may not contain a slash. "YearWheel/Next" becomes
                             // "Next"; "Agree" has none, so find gives npos, npos + 1 wraps to 0
                             // and the whole name stays.
                             return name.substr(name.find('/') + 1);
                         });

TEST_F(UIPopupAgeSelectTest, ThePrivacyLinkOpensTheAddressOfTheSettings) {
    OpenPopup();
    Tap("Buttons/Privacy");
    EXPECT_EQ(engine::AppEnvironment::OpenedUrls(), std::vector<std::string>{kPrivacyUrl});
    // It is no touch of the pop-up: the idle time still runs.
    EXPECT_FALSE(AgeSelect()->IsInteractedUI());
    engine::Settings::Set("privacyUrl", "");
    Tap("Buttons/Privacy");
    // Still the one address from the first tap: the empty setting opened nothing.
    EXPECT_EQ(engine::AppEnvironment::OpenedUrls().size(), 1u);
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning,
                                  "The privacy policy cannot be opened: the setting \"privacyUrl\" is not set"));
}

}  // namespace

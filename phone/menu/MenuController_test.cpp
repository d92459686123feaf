/*
 * Plays the loading scene on the test clock and checks which texts, ads and views appear at which
 * second. The tests set the stored first-time flag, the user's group and the remote values where
 * they matter, then call StartApp, advance with RunTo and compare the recorded texts with a
 * timeline. Without the flag the run reaches the birth-year pop-up at 10 s and leaves it by a
 * confirm or by the idle time-out. With the flag stored it goes from the opening texts straight to
 * the tips.
 */
#include "phone/menu/MenuController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/device/AppEnvironment.h"
#include "foundation/core/Static.h"
#include "phone/menu/testkit/LoadingSceneTest.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/remoteconfig/RemoteConfigControl.h"

namespace {

// The two tips in their playing order: kPrank opens a tip sequence and kFriend replaces it 1.5 s
// later, both before and after an interstitial.
constexpr const char* kPrank = "Prank video call or chat with your characters.";
constexpr const char* kFriend = "Talk to your characters as a good friend.";

class MenuControllerTest : public LoadingSceneTest {
protected:
    // The user's group, settled by an earlier launch.
    static void SetGroup(bool organic) {
        // Called before StartApp, so that the group is already known when the launch picks its
        // switches.
        AppsFlyerManager::SetIsUserOrganic(organic);
        AppsFlyerManager::SetIsCheckedUserOrganic(true);
    }
    // Remote values are handed over as strings, so a switch has to be spelled out.
    static std::string Text(bool on) { return on ? "true" : "false"; }
    // Searches the whole record given, so a count of 0 proves that a text never appeared, even
    // briefly.
    static long Count(const std::vector<Shown>& shown, const std::string& text) {
        auto texts = TextsOf(shown);
        return std::count(texts.begin(), texts.end(), text);
    }
};

TEST_F(MenuControllerTest, FirstLaunchPlaysThePreSelectionTextsThenAsksForTheBirthYear) {
    StartApp();
    EXPECT_TRUE(Static::IsUseNewLoading);
    EXPECT_EQ(engine::AppEnvironment::TargetFrameRate(), 60);
    EXPECT_EQ(engine::AppEnvironment::VSyncCount(), 0);
    // The app-open ad may show with the fourth text.
    RunTo(7.45);
    // 7.45 s and 7.6 s bracket the fourth text at 7.5 s: no ad just before it, exactly one just
    // after.
    EXPECT_EQ(AppOpenShows(), 0);
    RunTo(7.6);
    EXPECT_EQ(AppOpenShows(), 1);
    RunTo(9.9);
    // Just before the pop-up opens at 10 s the flag must still be unset; otherwise a launch closed
    // during the opening texts would lose the question for good.
    EXPECT_FALSE(IsShown(Popup()));
    EXPECT_TRUE(IsShown(LoadingView()));
    EXPECT_FALSE(StoredFirstTime());
    RunTo(12);
    ExpectTimeline(statuses, {{0, "Checking ATT"},
                              {2.5, "Admob initialize ..."},
                              {5, "Firebase manager getting remote config..."},
                              {7.5, "Checking ... Resource data ..."},
                              {10, "Thanks for choosing our game!"},
                              {11.5, "Choosing your birth year!"}});
    // A single entry each: during these 12 s only the status changes, while the title and the
    // description keep their first text.
    ExpectTimeline(titles, {{0, "Loading..."}});
    ExpectTimeline(descriptions, {{0, "Lets you make fake video calls and chat with your favorite characters"}});
    EXPECT_TRUE(IsShown(Popup()));
    EXPECT_FALSE(IsShown(LoadingView()));
    // Stored as the pop-up opens, before any answer: a launch closed now does not ask again.
    EXPECT_TRUE(StoredFirstTime());
    Restart();
    EXPECT_TRUE(StoredFirstTime());
    // Safe area 1080 by 1800, rectangle 825 by 687.5 pixels: at (127.5, 222.5) pixels, which the
    // network takes in points at density 2.75.
    ASSERT_TRUE(RectangleShows());
    EXPECT_TRUE(Rectangle()->hasCustomPosition);
    // 127.5 is the centring margin, (1080 - 825) / 2. Multiplying the stored points by 2.75 turns
    // them back into pixels for the comparison.
    EXPECT_FLOAT_EQ(Rectangle()->x * 2.75f, 127.5f);
    EXPECT_FLOAT_EQ(Rectangle()->y * 2.75f, 222.5f);
    EXPECT_TRUE(LoadingSceneIsLoaded());
}

TEST_F(MenuControllerTest, TheBarFillsOverTenSecondsThenStartsOverForThreeAfterTheAnswer) {
    // With the flag stored there is no pop-up to wait for, so the 3 s bar starts at 10 s, right
    // where the 10 s bar ends.
    MarkShownBefore();
    StartApp();
    auto* bar = At("MenuCanvas/PopupLoading/BarFrame/Bar")->GetComponent<engine::ui::Image>();
    RunTo(9.9);
    EXPECT_GT(bar->FillAmount(), 0.9f);
    EXPECT_LT(bar->FillAmount(), 1.0f);
    // An even fill would stand at 0.02 / 3, about 0.007, here and at 2.9 / 3, about 0.97, at 12.9
    // s.
    RunTo(10.02);
    EXPECT_LT(bar->FillAmount(), 0.05f);
    RunTo(12.9);
    EXPECT_GT(bar->FillAmount(), 0.9f);
    EXPECT_LT(bar->FillAmount(), 1.0f);
}

// After the answer (or at once on a later launch): two tips, then an interstitial of the second
// network with the after-interstitial texts, or the game scene straight away.
struct InterstitialCase {
    const char* name;
    bool switchOn;
    bool fills;
    // The expected result: of the cases below, only the one with both the switch on and an ad
    // ready gives true.
    bool interstitial;
};

class LaterLaunchTest : public MenuControllerTest, public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(LaterLaunchTest, GoesFromTheLoadingTextsToTheGameWithOrWithoutTheInterstitial) {
    const InterstitialCase& c = GetParam();
    MarkShownBefore();
    // The group has to match the remote key below, which is the organic users' switch.
    SetGroup(true);
    StartApp({.interstitialFills = c.fills, .remoteValues = {{"inter_ad_loading_on_off_user_organic", Text(c.switchOn)}}});
    // The interstitial adds two tips of 1.5 s each, so the game request moves from 13 s to 16 s;
    // the run stops 0.2 s after it.
    RunTo(c.interstitial ? 16.2 : 13.2);
    // Before the fetch is done the case's switch value may not be in force, and the checks below
    // would prove nothing.
    ASSERT_TRUE(RemoteConfigControl::IsFetchDone());
    std::vector<Shown> after = {{10, "Loading game scene..."}, {11.5, "Loading ... Please wait!"}};
    std::vector<Shown> tips = {{10, kPrank}, {11.5, kFriend}};
    if (c.interstitial) {
        // One status covers both tips that follow the interstitial: it stays while the tip changes
        // at 14.5 s.
        after.push_back({13, "Thanks for watching video ...!"});
        tips.push_back({13, kPrank});
        tips.push_back({14.5, kFriend});
    }
    ExpectTimeline(From(statuses, 9.9), after);
    ExpectTimeline(From(titles, 9.9), {{10, "Tip & Trick"}});
    ExpectTimeline(From(descriptions, 9.9), tips);
    EXPECT_EQ(InterstitialAskedFor(), c.interstitial);
    // The tolerance is two frames at 60 frames per second, about 0.033 s.
    EXPECT_NEAR(GameRequestedAt(), c.interstitial ? 16 : 13, 2.0 / 60);
    // No pop-up and no rectangle on a later launch.
    EXPECT_FALSE(RectangleShows());
    // Rectangle() may be null here, which also counts as never placed.
    EXPECT_FALSE(Rectangle() && Rectangle()->hasCustomPosition);
    EXPECT_EQ(Count(statuses, "Thanks for choosing our game!"), 0);
    // The request only begins the scene change, so the unload is checked once the game scene is
    // active.
    ASSERT_TRUE(RunUntil(&GameSceneIsActive, 60 * 10));
    EXPECT_FALSE(LoadingSceneIsLoaded());
}

INSTANTIATE_TEST_SUITE_P(Interstitial, LaterLaunchTest,
                         ::testing::Values(InterstitialCase{"SwitchOnAdReady", true, true, true},
                                           InterstitialCase{"SwitchOnNoAd", true, false, false},
                                           InterstitialCase{"SwitchOffAdReady", false, true, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(MenuControllerTest, ConfirmHidesTheRectangleAndPlaysTheAfterSelectionTexts) {
    StartApp();
    // The pop-up has been open for 10.1 s, past its own texts at 10 s and 11.5 s but well inside
    // its 20 s idle limit.
    RunTo(20.1);
    ASSERT_TRUE(RectangleShows());
    Tap("Buttons/Confirm");
    // The texts that follow are timed from the answer, not from the launch.
    const double answered = Now();
    EXPECT_FALSE(RectangleShows());
    EXPECT_FALSE(IsShown(Popup()));
    EXPECT_TRUE(IsShown(LoadingView()));
    RunTo(answered + 3.1);
    ExpectTimeline(From(statuses, answered), {{answered, "Loading game scene..."},
                                              {answered + 1.5, "Loading ... Please wait!"},
                                              {answered + 3, "Thanks for watching video ...!"}});
    EXPECT_TRUE(InterstitialAskedFor());
}

// A confirm while the pop-up's own texts still run ends them: its late status would otherwise
// stand over the loading texts.
TEST_F(MenuControllerTest, AnEarlyConfirmIsNotOverwrittenByThePopupsLateStatus) {
    StartApp();
    RunTo(10.2);
    ASSERT_EQ(Status()->GetText(), "Thanks for choosing our game!");
    AgeSelect()->Confirm_OnClick();
    // The confirm at 10.2 s puts the second loading status at 11.7 s, after the pop-up's own one
    // would have come at 11.5 s.
    RunTo(11.8);
    EXPECT_EQ(Status()->GetText(), "Loading ... Please wait!");
    // The final text alone would not reveal a late pop-up status, since the one at 11.7 s covers
    // it; the full record does.
    EXPECT_EQ(Count(statuses, "Choosing your birth year!"), 0);
}

TEST_F(MenuControllerTest, TwentySecondsWithoutATouchLoadTheGameAtOnceWithoutTextsOrAds) {
    StartApp();
    // The pop-up opens at 10 s, so the 20 s limit ends at 30 s, between this stop and the next.
    RunTo(29.9);
    EXPECT_TRUE(IsShown(Popup()));
    RunTo(30.2);
    EXPECT_NEAR(GameRequestedAt(), 30, 2.0 / 60);
    EXPECT_FALSE(RectangleShows());
    // The pop-up's two texts are the last ones recorded: no tip status comes before the game
    // request.
    EXPECT_EQ(TextsOf(From(statuses, 10)),
              (std::vector<std::string>{"Thanks for choosing our game!", "Choosing your birth year!"}));
    EXPECT_FALSE(InterstitialAskedFor());
    ASSERT_TRUE(RunUntil(&GameSceneIsActive, 60 * 10));
}

// The birth-year medium rectangle follows the switch of the user's own group.
struct GroupCase {
    const char* name;
    bool organic;
    bool organicOn;
    bool paidOn;
    bool shown;
};

class RectangleSwitchTest : public MenuControllerTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(RectangleSwitchTest, TheRectangleFollowsTheSwitchOfTheUsersGroup) {
    const GroupCase& c = GetParam();
    SetGroup(c.organic);
    // Both switches are set, with opposite values in each case, so reading the other group's
    // switch would give the wrong result.
    StartApp({.remoteValues = {{"mrec_ad_loading_on_off_user_organic", Text(c.organicOn)},
                               {"mrec_ad_loading_on_off_user_paid", Text(c.paidOn)}}});
    RunTo(10.1);
    ASSERT_TRUE(RemoteConfigControl::IsFetchDone());
    // The pop-up shows in each case; the switch decides only about the rectangle beside it.
    EXPECT_TRUE(IsShown(Popup()));
    EXPECT_EQ(RectangleShows(), c.shown);
    EXPECT_EQ(MenuController::I()->IsEnableMrecLoading(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Groups, RectangleSwitchTest,
                         ::testing::Values(GroupCase{"OrganicOn", true, true, false, true},
                                           GroupCase{"OrganicOff", true, false, true, false},
                                           GroupCase{"PaidOn", false, false, true, true},
                                           GroupCase{"PaidOff", false, true, false, false}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace

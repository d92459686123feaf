/*
 * Checks when a return to the app starts the app-open routine and what that routine then does.
 * ReturnAfter simulates a pause of the given length; if the pause, the scene, the switch, the
 * back-to-game flag and the capping time all allow it, a loading screen appears and the routine
 * looks for a ready ad. The loading screen therefore tells whether a routine started, and Shows()
 * whether an ad was shown. The start-up path through ShowAOA is tested apart from this, at the
 * end.
 */
#include <optional>

#include <gtest/gtest.h>

#include "engine/sdk/MobileAdsScript.h"
#include "foundation/core/Static.h"
#include "services/ads/testkit/AppOpenSceneTest.h"

namespace {

using engine::MobileAdsLoadScript;
using engine::SdkDelay;

class AppOpenReturnTest : public AppOpenSceneTest {};

TEST_F(AppOpenReturnTest, ARoutineStartsOnlyWhenEveryRuleOnReturnAllows) {
    struct Row {
        const char* name;
        double pauseSeconds;
        bool inGame, inGameSwitch, backToGame;
        std::optional<double> closedSecondsBeforeReturn;  // none: no app-open ad closed yet
        bool starts;
    };
    const std::optional<double> noClose;
    // The rows that expect a refusal break one rule each. A pause of 3600 s keeps the pause rule
    // out of the other rows.
    const Row rows[] = {
        {"a pause of exactly the threshold", kPauseToShowSeconds, true, true, true, noClose, true},
        {"a pause below the threshold", kPauseToShowSeconds - 0.25, true, true, true, noClose, false},
        {"the start scenes still showing", 3600, false, true, true, noClose, false},
        {"the in-game switch off", 3600, true, false, true, noClose, false},
        {"an interstitial, rewarded ad or call in progress", 3600, true, true, false, noClose, false},
        {"the capping time passed exactly", 3600, true, true, true, kCappingSeconds, true},
        {"the capping time not yet passed", 3600, true, true, true, kCappingSeconds - 0.25, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Static::IsInGame = row.inGame;
        SetRemote("open_ad_ingame_on_off", row.inGameSwitch);
        ads->SetIsCanShowAOAWhenBackToGame(row.backToGame);
        // The close is set relative to the coming return: ReturnAfter moves the clock by the
        // pause, so now + pause - closed leaves exactly `closed` seconds between close and return.
        ads->SetTimeCloseAOA(row.closedSecondsBeforeReturn
                                 ? UtcNow().AddSeconds(row.pauseSeconds - *row.closedSecondsBeforeReturn)
                                 : engine::DateTime::MinValue());

        ReturnAfter(row.pauseSeconds);
        EXPECT_EQ(LoadingShown(), row.starts);

        // Longer than the routine's six seconds or so, so that one row's routine cannot run into
        // the next row.
        Run(7);  // any routine has ended
        EXPECT_FALSE(LoadingShown());
    }
}

TEST_F(AppOpenReturnTest, RemovedAdsShowNoAppOpenAd) {
    ASSERT_TRUE(StoreRemoveAds());
    EXPECT_FALSE(ads->IsCanShowAOA());
    EXPECT_FALSE(ads->IsCanShowAOAInGame());
    ReturnAfter(3600);
    EXPECT_FALSE(LoadingShown());
}

TEST_F(AppOpenReturnTest, EachQuestionReadsItsOwnSwitchAndTheBackToGameFlag) {
    struct Row {
        bool startSwitch, inGameSwitch, backToGame;
        bool canShow, canShowInGame;
    };
    // The fourth row has both switches on and still expects two refusals, as the flag alone vetoes
    // both questions.
    const Row rows[] = {
        {true, true, true, true, true},   {false, true, true, false, true}, {true, false, true, true, false},
        {true, true, false, false, false}, {false, false, true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.startSwitch << row.inGameSwitch << row.backToGame);
        SetRemote("open_ad_on_off", row.startSwitch);
        SetRemote("open_ad_ingame_on_off", row.inGameSwitch);
        ads->SetIsCanShowAOAWhenBackToGame(row.backToGame);
        EXPECT_EQ(ads->IsCanShowAOA(), row.canShow);
        EXPECT_EQ(ads->IsCanShowAOAInGame(), row.canShowInGame);
    }
}

TEST_F(AppOpenReturnTest, WithoutAReadyAdTheLoadingScreenHidesAfterAboutSixSecondsAndTheGameGoesOn) {
    ReturnAfter(kPauseToShowSeconds);
    ASSERT_TRUE(LoadingShown());
    Run(5.9);
    EXPECT_TRUE(LoadingShown());
    Run(0.2);
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(Shows(), 0);

    // The routine has ended, so the next return may start another one.
    ReturnAfter(kPauseToShowSeconds);
    EXPECT_TRUE(LoadingShown());
}

TEST_F(AppOpenReturnTest, AReadyAdIsShownAtTheFirstCheckHalfASecondAfterTheReturn) {
    LoadAdAndWait();
    ReturnAfter(kPauseToShowSeconds);
    Run(0.45);
    EXPECT_EQ(Shows(), 0);
    Run(0.1);
    EXPECT_EQ(Shows(), 1);
    EXPECT_TRUE(LoadingShown());
    Run(0.5);  // the bar completes, then the screen goes
    EXPECT_FALSE(LoadingShown());
}

// The checks come 0.5, 1.5, ... 4.5 s after the return: an ad that arrives by the fifth is
// shown at the next check, one that arrives later is not shown at all.
struct ArrivalRow {
    double arrivesAfter;
    std::optional<double> shownAfter;
};

class AppOpenChecksTest : public AppOpenSceneTest, public testing::WithParamInterface<ArrivalRow> {};

// Example: an ad arriving at 0.6 s misses the check at 0.5 and shows at 1.5, so there is no show
// at 1.45 and one at 1.55. An arrival at 4.6 misses the last check at 4.5, and the ad stays ready.
TEST_P(AppOpenChecksTest, FiveChecksOneSecondApartLookForTheAd) {
    const ArrivalRow row = GetParam();
    ReturnAfter(kPauseToShowSeconds);
    // Loading starts after the return, so the delay counts from the same moment as the checks.
    network->ScriptLoad(kUnit, MobileAdsLoadScript::Loaded(SdkDelay::Seconds(row.arrivesAfter)));
    appOpen->LoadAd();
    if (row.shownAfter) {
        Run(*row.shownAfter - 0.05);
        EXPECT_EQ(Shows(), 0);
        Run(0.1);
        EXPECT_EQ(Shows(), 1);
    } else {
        Run(7);
        EXPECT_EQ(Shows(), 0);
        EXPECT_TRUE(appOpen->IsReadyToShow());
    }
    Run(1);
    EXPECT_FALSE(LoadingShown());
}

INSTANTIATE_TEST_SUITE_P(Arrivals, AppOpenChecksTest,
                         testing::Values(ArrivalRow{0.6, 1.5}, ArrivalRow{4.4, 4.5}, ArrivalRow{4.6, std::nullopt}));

TEST_F(AppOpenReturnTest, AnAdExpiredWhileAwayIsNotShown) {
    LoadAdAndWait();
    // The ad was ready before the pause; after four hours away it counts as expired, and the
    // routine runs out without a show.
    ReturnAfter(4 * 3600);
    Run(7);
    EXPECT_EQ(Shows(), 0);
    EXPECT_FALSE(LoadingShown());
}

TEST_F(AppOpenReturnTest, TheReturnFromTheAppOpenAdItselfStartsNoSecondRoutine) {
    // Every return would pass the other rules; the ad is on screen for a tenth of a second, so
    // the app comes back from it while the routine waits to hide the loading screen.
    SetRemote("time_pause_to_show_AOA", std::int64_t{0});
    SetRemote("open_ad_capping_time", std::int64_t{0});
    MobileAdsLoadScript brief = MobileAdsLoadScript::Loaded();
    brief.show = engine::SdkShowScript{}
                     .Then(engine::SdkShowEvent::Displayed)
                     .Then(engine::SdkShowEvent::Hidden, SdkDelay::Seconds(0.1));
    network->ScriptLoad(kUnit, brief);
    LoadAdAndWait();

    ReturnAfter(1);
    // The ad shows at 0.5 s and closes at 0.6 s; at 0.8 s the loading screen is still up, so the
    // routine has not ended.
    Run(0.8);
    ASSERT_EQ(Count("App open ad full screen content closed."), 1);
    ASSERT_TRUE(LoadingShown());

    // Long enough for a second routine to go through its five checks and show the reloaded ad.
    Run(8);  // the next ad has loaded meanwhile
    EXPECT_EQ(Shows(), 1);
    EXPECT_FALSE(LoadingShown());
}

TEST_F(AppOpenReturnTest, AtTheAppStartTheAdWaitsForTheSecondRun) {
    LoadAdAndWait();
    // Stored start counts of 0 and 1 are both below the second run, so neither request shows the
    // ready ad.
    for (int starts : {0, 1}) {
        StoreStarts(starts);
        ads->ShowAOA(true);
    }
    EXPECT_EQ(Shows(), 0);
    // The loading sequence asks without the start rule.
    ads->ShowAOA(false);
    EXPECT_EQ(Shows(), 1);
}

TEST_F(AppOpenReturnTest, FromTheSecondRunTheStartAdShowsWithoutAskingTheSwitch) {
    ASSERT_TRUE(StoreStarts(2));
    // The switch makes IsCanShowAOA answer no, but ShowAOA(true) goes by the start count and does
    // not ask it.
    SetRemote("open_ad_on_off", false);
    LoadAdAndWait();
    ads->ShowAOA(true);
    EXPECT_EQ(Shows(), 1);
}

}  // namespace

/*
 * Drives the interstitial flow of AdsManager against scripted ad networks and a test clock, and
 * checks how far a request gets. A request must pass the remote switch, the capping time, the
 * ads-removed and rating gates and the ad's availability; the recorded `steps` show where it
 * stopped. Its completion runs at once on a refusal and at the close when an ad shows.
 * Interstitial loads are scripted before StartMediation, because the start already loads one, and
 * RateOnce opens the rating gate. The back-fill fixture adds a second network with its own steps
 * and capping clock.
 */
#include "services/ads/AdsManager.h"

#include <gtest/gtest.h>

#include "engine/device/Reachability.h"
#include "foundation/core/AdsGate.h"
#include "services/ads/testkit/AdsSceneTest.h"

namespace {

using engine::MediationLoadScript;
using engine::SdkShowEvent;
using engine::SdkShowScript;
using engine::Time;
using Key = EnumRemoteVariable;

constexpr const char* kPlacement = "PanelChat_Back";

class AdsManagerTest : public AdsSceneTest {
protected:
    // Asks for an interstitial and counts how often its completion ran.
    void Request(int& done, const std::string& placement = kPlacement, bool ignoreCapping = false) {
        // `done` is captured by reference, so the counter must outlive the ad; a request refused
        // by a gate has already raised it when this call returns.
        ads->ShowInterstitial([&done] { ++done; }, placement, ignoreCapping);
    }
    bool Shown() const { return MediationCalls("ShowInterstitial") > 0; }
    // Runs until the interstitial on screen has closed (or failed to show).
    void UntilClosed() { Run(kDisplaySeconds + 1.0); }
    // One frame whose real time since start reads exactly `sinceStart`.
    void AdvanceRealTimeTo(float sinceStart) {
        // The frame lasts for the target minus the time already passed since start. Example: at
        // 12.5 s, a target of 42.25 gives a frame of 29.75 s. The target must not lie in the past.
        Frame(static_cast<double>(sinceStart) - (TestClock().Monotonic() - Time::S().startMonotonic));
        // The capping test compares at equality, so a rounding error would change its result. A
        // failed ASSERT leaves only this helper, not the calling test.
        ASSERT_EQ(Time::RealSinceStart(), sinceStart);
    }
    // One script answers one load, in order, so 20 failures cover the first load, its retries and
    // the loads that requests start. Call it before StartMediation, or the first load is not
    // covered.
    void NoMediationFill() {
        for (int i = 0; i < 20; ++i) mediation->ScriptLoad(Unit(AdUnitIds::kInterstitial), MediationLoadScript::Failed());
    }
};

TEST_F(AdsManagerTest, CountOpenGameIsOneOnTheFirstRunAndTwoAfterARestart) {
    EXPECT_EQ(ads->CountOpenGame(), 1);
    EXPECT_EQ(AdsGate::CountOpenGame(), 1) << "the manager answers the foundation's gate";
    RestartApp();
    EXPECT_EQ(AdsManager::Instance()->CountOpenGame(), 2);
}

TEST_F(AdsManagerTest, TheMediationNetworkStartsOnceWithTheAttributionDeviceAsUserAndItsReadinessStartsAttribution) {
    EXPECT_EQ(mediation->UserId(), "1780000000000-4242");
    EXPECT_FALSE(attribution->IsStarted());
    ads->Init();
    ads->Init();
    EXPECT_FALSE(attribution->IsStarted()) << "attribution waits for the mediation network";
    StartMediation();
    EXPECT_EQ(MediationCalls("InitializeSdk"), 1);
    EXPECT_TRUE(attribution->IsStarted());
    EXPECT_EQ(MediationCalls("LoadInterstitial"), 1);
    Run(0.5);
    EXPECT_EQ(MediationCalls("LoadRewardedAd"), 1) << "rewarded ads load half a second after the start";
}

TEST_F(AdsManagerTest, TryToReInitStartsAgainOnlyAfterAFailedStartAndWhileOnline) {
    ads->TryToReInit();
    EXPECT_EQ(MediationCalls("InitializeSdk"), 0) << "never started by the consent start-up";
    mediation->ScriptStart({engine::MediationStartOutcome::Failed, engine::SdkDelay::Frames(1)});
    ads->Init();
    // The scripted failure arrives one frame after the start, so these frames bring the manager to
    // the failed state.
    Frame();
    Frame();
    engine::Reachability::Set(engine::Connectivity::Offline);
    ads->TryToReInit();
    EXPECT_EQ(MediationCalls("InitializeSdk"), 1);
    engine::Reachability::Set(engine::Connectivity::MobileData);
    ads->TryToReInit();
    ASSERT_TRUE(RunUntil([&] { return mediation->IsInitialized(); }));
    EXPECT_EQ(MediationCalls("InitializeSdk"), 2);
    ads->TryToReInit();
    EXPECT_EQ(MediationCalls("InitializeSdk"), 2);
}

TEST_F(AdsManagerTest, ASwitchThatIsOffCompletesAtOnceLogsNothingAndLeavesTheBackToGameFlag) {
    StartMediation();
    RateOnce();
    SetRemote(Key::inter_ad_on_off_user_organic, false);
    // Both flag values are tried, because with one alone a request that set the flag to that value
    // would go unnoticed.
    for (bool flag : {false, true}) {
        ads->SetIsCanShowAOAWhenBackToGame(flag);
        int done = 0;
        Request(done);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(ads->IsCanShowAOAWhenBackToGame(), flag);
    }
    EXPECT_TRUE(steps.empty());
    EXPECT_FALSE(Shown());
}

TEST_F(AdsManagerTest, AFreshInstallIsRefusedUntilTheRatingPopUpWasClosedOnce) {
    StartMediation();
    int done = 0;
    // No ad has closed yet and the close time starts at -999 s, so with 30 s of capping that gate
    // has been open since -969 s and the missing rating is what refuses.
    Request(done);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(steps, Step("inters_call_show", kPlacement)) << "the capping gate passed; the rating gate refused";
    EXPECT_TRUE(ads->IsCanShowAOAWhenBackToGame());

    RateOnce();
    Request(done);
    EXPECT_EQ(done, 1) << "the ad is on screen";
    EXPECT_TRUE(Shown());
}

TEST_F(AdsManagerTest, EachStepIsCountedAfterItsAttributionTwinAndTheCompletionRunsAtTheClose) {
    StartMediation();
    RateOnce();
    int done = 0;
    Request(done, "PanelHome_Call");
    EXPECT_FALSE(ads->IsCanShowAOAWhenBackToGame()) << "the request is in progress";
    // The displayed event needs frames to arrive, so right after the request the last step is
    // still missing.
    Frame();
    Frame();
    EXPECT_EQ(steps, Steps({"inters_call_show", "inters_passed_capping_time", "inters_available", "inters_displayed"},
                           "PanelHome_Call"));
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Info, "ad ready, show ad"));
    UntilClosed();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(ads->IsCanShowAOAWhenBackToGame());
}

TEST_F(AdsManagerTest, ASecondRequestWhileAnInterstitialIsOpenCompletesAtOnceAndShowsNothing) {
    StartMediation();
    RateOnce();
    // With a capping time of 0, the open ad is the reason for the refusal below.
    SetRemote(Key::inter_ad_capping_time_user_organic, std::int64_t{0});
    int first = 0;
    int second = 0;
    ads->ShowInterstitial(nullptr, kPlacement);  // a caller without a callback
    Frame();
    Frame();  // on screen, and the next ad already loaded
    const auto stepsBefore = steps;
    Request(first);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(steps, stepsBefore);
    EXPECT_FALSE(ads->IsCanShowAOAWhenBackToGame()) << "the open ad's request still holds it";
    UntilClosed();
    Request(second);
    EXPECT_EQ(MediationCalls("ShowInterstitial"), 2) << "once the first closed, a request shows again";
    UntilClosed();
    EXPECT_EQ(second, 1);
}

TEST_F(AdsManagerTest, TheCappingTimePassesAtEquality) {
    StartMediation();
    RateOnce();
    float closedAt = -1;
    mediation->Interstitial.OnAdHidden += [&](const std::string&, const engine::AdDetails&) {
        closedAt = Time::RealSinceStart();
    };
    int done = 0;
    Request(done);
    ASSERT_TRUE(RunUntil([&] { return closedAt >= 0; }));
    Run(1.0);  // the next ad has loaded

    AdvanceRealTimeTo(closedAt + 29.75f);
    steps.clear();
    Request(done);
    EXPECT_EQ(steps, Step("inters_call_show", kPlacement));
    // This is the same float sum as in InterstitialRules::IsCappingPassed, so its `>=` meets two
    // equal values; a `>` there would refuse.
    AdvanceRealTimeTo(closedAt + 30.0f);
    steps.clear();
    Request(done);
    EXPECT_EQ(steps, Steps({"inters_call_show", "inters_passed_capping_time", "inters_available"}, kPlacement));
}

// Settings of the two gates that stay in force when capping is ignored, and whether the ad should
// then show.
struct GateCase {
    const char* name;
    bool removeAds;
    bool rated;
    bool shown;
};
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class AdsManagerIgnoreCappingTest : public AdsManagerTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(AdsManagerIgnoreCappingTest, IgnoreCappingSkipsOnlyTheCappingGate) {
    const GateCase& c = GetParam();
    StartMediation();
    SetRemote(Key::inter_ad_capping_time_user_organic, std::int64_t{100000});  // capping alone would refuse
    if (c.removeAds) ads->RemoveAds();
    if (c.rated) RateOnce();
    int done = 0;
    // Capping alone would refuse until -999 + 100000 = 99001 s after the start.
    Request(done, "FirsLoad", true);
    EXPECT_EQ(Shown(), c.shown);
    // A shown ad is still on screen, so its completion has not run yet; a refusal has already run
    // it.
    EXPECT_EQ(done, c.shown ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Gates, AdsManagerIgnoreCappingTest,
                         ::testing::Values(GateCase{"AllOtherGatesPass", false, true, true},
                                           GateCase{"RemoveAds", true, true, false},
                                           GateCase{"NotRatedYet", false, false, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// A user group, the switch and capping values of both groups, and the steps expected from them.
// `passed` implies `called`, since its step list begins with the same step.
struct UserCase {
    const char* name;
    bool organic;
    bool organicOn, paidOn;
    std::int64_t organicCapping, paidCapping;
    bool passed;  // the request reaches "inters_passed_capping_time"
    bool called;  // the request reaches "inters_call_show"
};
void PrintTo(const UserCase& c, std::ostream* os) { *os << c.name; }

class AdsManagerUserTest : public AdsManagerTest, public ::testing::WithParamInterface<UserCase> {};

TEST_P(AdsManagerUserTest, EachUserReadsOnlyTheKeysOfItsGroup) {
    const UserCase& c = GetParam();
    AppsFlyerManager::SetIsUserOrganic(c.organic);
    SetRemote(Key::inter_ad_on_off_user_organic, c.organicOn);
    SetRemote(Key::inter_ad_on_off_user_paid, c.paidOn);
    // The first close time is -999 s: a capping time of 1000 s refuses a request made at start.
    SetRemote(Key::inter_ad_capping_time_user_organic, c.organicCapping);
    SetRemote(Key::inter_ad_capping_time_user_paid, c.paidCapping);
    StartMediation();
    RateOnce();
    int done = 0;
    // In a row with 1000 s the capping gate opens at -999 + 1000 = 1 s, so this request must be
    // made within the first second; a longer start-up above would break the row.
    Request(done);
    Strings expected;
    if (c.called) expected = Step("inters_call_show", kPlacement);
    if (c.passed)
        expected = Steps({"inters_call_show", "inters_passed_capping_time", "inters_available"}, kPlacement);
    EXPECT_EQ(steps, expected);
}

// In each row the other group's values would give a different result. Example: OrganicCapping has
// 1000 s for organic and 0 for paid, so reading the paid key by mistake would let the request
// pass.
INSTANTIATE_TEST_SUITE_P(
    Groups, AdsManagerUserTest,
    ::testing::Values(UserCase{"OrganicSwitchOn", true, true, false, 0, 1000, true, true},
                      UserCase{"OrganicSwitchOff", true, false, true, 0, 0, false, false},
                      UserCase{"OrganicCapping", true, true, true, 1000, 0, false, true},
                      UserCase{"PaidSwitchOn", false, false, true, 1000, 0, true, true},
                      UserCase{"PaidSwitchOff", false, true, false, 0, 0, false, false},
                      UserCase{"PaidCapping", false, true, true, 0, 1000, false, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(AdsManagerTest, NoAdWithoutBackfillStartsALoadAndCompletesAtOnce) {
    NoMediationFill();
    StartMediation();
    RateOnce();
    const int loads = MediationCalls("LoadInterstitial");
    int done = 0;
    Request(done);
    EXPECT_EQ(done, 1);
    // No frame runs between the two counts, so the extra load comes from the request itself and
    // not from a timed retry.
    EXPECT_EQ(MediationCalls("LoadInterstitial"), loads + 1);
    EXPECT_TRUE(ads->IsCanShowAOAWhenBackToGame());
    EXPECT_EQ(steps, Steps({"inters_call_show", "inters_passed_capping_time"}, kPlacement));
}

TEST_F(AdsManagerTest, AnAdThatFailsToShowCompletesReloadsAndLeavesTheCappingClock) {
    SdkShowScript fails;
    fails.Then(SdkShowEvent::DisplayFailed);
    MediationLoadScript failing = MediationLoadScript::Loaded(engine::SdkDelay::Frames(1));
    failing.show = fails;
    mediation->ScriptLoad(Unit(AdUnitIds::kInterstitial), failing);
    StartMediation();
    RateOnce();
    int done = 0;
    Request(done);
    Frame();
    Frame();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(ads->IsCanShowAOAWhenBackToGame());
    const int loads = MediationCalls("LoadInterstitial");
    Run(0.5);
    EXPECT_EQ(MediationCalls("LoadInterstitial"), loads + 1);
    Frame();
    steps.clear();
    // No 30 s wait is needed: had the failed show restarted the capping clock, the steps would end
    // after inters_call_show.
    Request(done);
    EXPECT_EQ(steps, Steps({"inters_call_show", "inters_passed_capping_time", "inters_available"}, kPlacement));
}

TEST_F(AdsManagerTest, FailedLoadsRetryAfter2To64SecondsAndALoadStartsTheSeriesAgain) {
    const std::string unit = Unit(AdUnitIds::kInterstitial);
    // Counting loads from 0, loads 0 to 6 fail, 7 fills and 8 fails; load 9 is the retry of load
    // 8.
    for (int i = 0; i < 7; ++i) mediation->ScriptLoad(unit, MediationLoadScript::Failed());
    mediation->ScriptLoad(unit, MediationLoadScript::Loaded());
    mediation->ScriptLoad(unit, MediationLoadScript::Failed());
    std::vector<double> loadTimes;
    mediation->CallLog().OnEntry += [&](const engine::SdkLogEntry& e) {
        if (e.name == "LoadInterstitial") loadTimes.push_back(Time::GameTimeExact());
    };
    StartMediation();
    RateOnce();
    // The seven waits add up to 190 s; the extra second lets load 7 arrive.
    Run(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
    int done = 0;
    Request(done);  // shows the loaded ad; its close loads again, and that load fails
    UntilClosed();
    Run(2.5);
    ASSERT_EQ(loadTimes.size(), 10u);
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(loadTimes[i + 1] - loadTimes[i], expected[i], 0.05) << "after failure " << i + 1;
    EXPECT_NEAR(loadTimes[9] - loadTimes[8], 2, 0.05) << "the load in between started the series again";
}

class AdsManagerBackFillTest : public AdsManagerTest {
protected:
    // Turns the back-fill on, so a request that mediation cannot fill goes to the second network.
    nlohmann::json AdsManagerFields() const override {
        return {{"_typeAds", 6}, {"_isUseAdmobIntersBackFill", true}, {"_isUseAdmobRewardBackFill", true}};
    }
};

TEST_F(AdsManagerBackFillTest, NoAdOnEitherNetworkStartsALoadOnBothAndCompletesOnce) {
    NoMediationFill();
    for (int i = 0; i < 5; ++i) network->ScriptLoad(admob->InterstitialAdUnitId, engine::MobileAdsLoadScript::Failed());
    StartMediation();
    StartSecondNetwork();
    RateOnce();
    const int mediationLoads = MediationCalls("LoadInterstitial");
    const int networkLoads = NetworkCalls("LoadInterstitial");
    int done = 0;
    Request(done);
    EXPECT_EQ(MediationCalls("LoadInterstitial"), mediationLoads + 1);
    EXPECT_EQ(NetworkCalls("LoadInterstitial"), networkLoads + 1);
    // This second gives both loads time to report back, which must not run the completion again.
    Run(1.0);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(ads->IsCanShowAOAWhenBackToGame());
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Error, "Interstitial ad is not ready yet."));
}

TEST_F(AdsManagerBackFillTest, ABackfilledCloseRestartsBothCappingClocks) {
    NoMediationFill();
    StartMediation();
    StartSecondNetwork();
    RateOnce();
    int done = 0;
    Request(done);
    EXPECT_EQ(NetworkCalls("Show"), 1);
    UntilClosed();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(ads->IsCanShowAOAWhenBackToGame());
    Run(1.0);  // the second network has its next ad

    steps.clear();
    Request(done);
    EXPECT_EQ(steps, Step("inters_call_show", kPlacement)) << "the ads manager's clock restarted";
    steps.clear();
    // Asked directly, the second network answers by its own clock, without the manager's gates in
    // front.
    admob->ShowInterstitial([&done] { ++done; }, kPlacement);
    EXPECT_EQ(steps, Step("inters_image_call_show", kPlacement)) << "the second network's clock restarted";

    // Another 30 s satisfies both clocks. The request then passes the manager's gates, finds no
    // mediation ad, hence no inters_available, and goes on through the second network's steps.
    Run(30);
    steps.clear();
    Request(done);
    EXPECT_EQ(steps, Steps({"inters_call_show", "inters_passed_capping_time", "inters_image_call_show",
                            "inters_image_passed_capping_time", "inters_image_available"},
                           kPlacement));
}

}  // namespace

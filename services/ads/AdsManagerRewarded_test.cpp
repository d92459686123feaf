/*
 * Checks rewarded ads from request to grant, with a simulated mediation SDK and, in the back-fill
 * fixture, a second network. Tests script what the next loads and showings do, start the
 * mediation, request an ad and let time run. They then compare the number of grants, the logged
 * analytics steps and whether app-open ads are allowed again. Several also look at the
 * interstitial capping, which a finished rewarded ad must restart.
 */
#include <gtest/gtest.h>

#include "services/ads/AdsManager.h"
#include "services/ads/testkit/AdsSceneTest.h"

namespace {

using engine::MediationLoadScript;
using engine::SdkShowEvent;
using engine::SdkShowScript;

constexpr const char* kPlacement = "Booster_Swap";

class AdsManagerRewardedTest : public AdsSceneTest {
protected:
    void SetUp() override {
        AdsSceneTest::SetUp();
        RateOnce();
    }
    // The callback keeps a reference to the counter, so the counter has to live until the showing
    // is over.
    void Request(int& granted) { ads->ShowRewarded([&granted] { ++granted; }, kPlacement); }
    // The next mediation rewarded ad shows so.
    void NextRewardedShows(const SdkShowScript& show) {
        // Applies to a load that has yet to happen, so call it before StartMediation if the first
        // ad is meant.
        MediationLoadScript ad = MediationLoadScript::Loaded(engine::SdkDelay::Frames(1));
        ad.show = show;
        mediation->ScriptLoad(Unit(AdUnitIds::kRewarded), ad);
    }
    void NoMediationRewarded() {
        // A failed load schedules another, so a row of failures is queued to make the retries fail
        // too.
        for (int i = 0; i < 10; ++i) mediation->ScriptLoad(Unit(AdUnitIds::kRewarded), MediationLoadScript::Failed());
    }
    // Whether an interstitial asked for now passes its capping gate.
    bool InterstitialPassesCapping() {
        // Clearing first makes the count below belong to this request alone. A request stopped by
        // the capping leaves at most two entries; more mean it got through. The call is a real
        // request, so a passing one can go on to show an ad.
        steps.clear();
        ads->ShowInterstitial(nullptr, "PanelWin_Next");
        return steps.size() > 2;
    }
    static SdkShowScript Showing(const std::vector<SdkShowEvent>& events) {
        SdkShowScript show;
        // Events follow one another at half-second steps, so a showing of four events takes about
        // 2 seconds, within the 3 seconds the parameterised test runs.
        for (SdkShowEvent e : events) show.Then(e, engine::SdkDelay::Seconds(0.5));
        return show;
    }
};

struct ShowCase {
    const char* name;
    std::vector<SdkShowEvent> events;
    int granted;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct, so it must stay in the same namespace as ShowCase.
void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }

class AdsManagerRewardedShowTest : public AdsManagerRewardedTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(AdsManagerRewardedShowTest, OnlyTheRewardGrantsOnceAndEveryCloseRestartsTheInterstitialCapping) {
    const ShowCase& c = GetParam();
    NextRewardedShows(Showing(c.events));
    StartMediation();
    Run(1.0);  // the first rewarded ad has loaded
    int granted = 0;
    Request(granted);
    // Read before any time passes, so it shows that the request itself holds back app-open ads.
    EXPECT_FALSE(ads->IsCanShowAOAWhenBackToGame());
    Run(3.0);
    EXPECT_EQ(granted, c.granted);
    EXPECT_TRUE(ads->IsCanShowAOAWhenBackToGame());
    Strings expected = Steps({"rewarded_call_show", "rewarded_available", "rewarded_ad_displayed"}, kPlacement);
    // One completed step is expected for each reward event, even when it grants nothing:
    // RewardRepeated expects two such steps but a single grant.
    for (SdkShowEvent e : c.events)
        if (e == SdkShowEvent::Reward)
            for (auto& line : Step("rewarded_ad_completed", kPlacement)) expected.push_back(line);
    EXPECT_EQ(steps, expected);

    EXPECT_FALSE(InterstitialPassesCapping()) << "the rewarded close restarted the capping clock";
    // The refused request above showed no ad, so the capping clock still counts from the rewarded
    // close.
    Run(31);
    EXPECT_TRUE(InterstitialPassesCapping());
}

// CloseThenReward covers a reward that arrives after the hidden event, which works because closing
// does not drop the stored callback.
INSTANTIATE_TEST_SUITE_P(
    Showings, AdsManagerRewardedShowTest,
    ::testing::Values(ShowCase{"RewardThenClose", {SdkShowEvent::Displayed, SdkShowEvent::Reward, SdkShowEvent::Hidden}, 1},
                      ShowCase{"CloseThenReward", {SdkShowEvent::Displayed, SdkShowEvent::Hidden, SdkShowEvent::Reward}, 1},
                      ShowCase{"CloseWithoutReward", {SdkShowEvent::Displayed, SdkShowEvent::Hidden}, 0},
                      ShowCase{"RewardRepeated",
                               {SdkShowEvent::Displayed, SdkShowEvent::Reward, SdkShowEvent::Reward, SdkShowEvent::Hidden},
                               1}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(AdsManagerRewardedTest, AnAdThatFailsToShowGrantsNothingAndReloads) {
    NextRewardedShows(Showing({SdkShowEvent::DisplayFailed}));
    StartMediation();
    Run(1.0);
    int granted = 0;
    Request(granted);
    // Counted after the request but before the scripted failure arrives, so the one extra load
    // below is the reload after that failure.
    const int loads = MediationCalls("LoadRewardedAd");
    Run(1.5);
    EXPECT_EQ(granted, 0);
    EXPECT_TRUE(ads->IsCanShowAOAWhenBackToGame());
    EXPECT_EQ(MediationCalls("LoadRewardedAd"), loads + 1);
}

TEST_F(AdsManagerRewardedTest, NoAdWithoutBackfillGrantsNothingStartsNoLoadAndEndsTheRequest) {
    NoMediationRewarded();
    StartMediation();
    Run(1.0);
    const int loads = MediationCalls("LoadRewardedAd");
    int granted = 0;
    Request(granted);
    // Checked before time moves on, so a scheduled retry cannot be mistaken for a load started by
    // the request.
    EXPECT_EQ(MediationCalls("LoadRewardedAd"), loads);
    EXPECT_EQ(steps, Step("rewarded_call_show", kPlacement));
    EXPECT_TRUE(ads->IsCanShowAOAWhenBackToGame()) << "nothing shows, so an app-open ad is not held back";
    Run(5.0);
    EXPECT_EQ(granted, 0);
}

class AdsManagerRewardedBackFillTest : public AdsManagerRewardedTest {
protected:
    // Turns on back-fill for rewarded ads and leaves it off for interstitials, so the second
    // network is reached through ShowRewarded.
    nlohmann::json AdsManagerFields() const override {
        return {{"_typeAds", 6}, {"_isUseAdmobIntersBackFill", false}, {"_isUseAdmobRewardBackFill", true}};
    }
};

TEST_F(AdsManagerRewardedBackFillTest, TheFirstBackfillOfARunFindsNoAdLoadsOneAndEndsTheRequest) {
    NoMediationRewarded();
    StartMediation();
    StartSecondNetwork();
    Run(1.0);
    EXPECT_EQ(NetworkCalls("LoadRewarded"), 0) << "the second network loads no rewarded ad before a request";
    int granted = 0;
    Request(granted);
    // The step appears twice because the ads manager logs the request and the back-fill logs it
    // again; without back-fill it appears once.
    EXPECT_EQ(steps, Steps({"rewarded_call_show", "rewarded_call_show"}, kPlacement));
    EXPECT_EQ(NetworkCalls("LoadRewarded"), 1);
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Error, "Rewarded ad is not ready yet."));
    EXPECT_TRUE(ads->IsCanShowAOAWhenBackToGame());
    Run(5.0);
    EXPECT_EQ(granted, 0);
}

TEST_F(AdsManagerRewardedBackFillTest, ARewardThroughTheSecondNetworkGrantsThenRestartsTheInterstitialCapping) {
    NoMediationRewarded();
    StartMediation();
    StartSecondNetwork();
    int granted = 0;
    Request(granted);  // finds nothing, loads
    Run(1.0);
    steps.clear();
    // Starts below zero, so the later check can tell a callback that never ran from one that ran
    // at time 0.
    float grantedAt = -1;
    ads->ShowRewarded(
        [&] {
            ++granted;
            grantedAt = engine::Time::RealSinceStart();
        },
        kPlacement);
    Run(kDisplaySeconds + 1);
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(ads->IsCanShowAOAWhenBackToGame());
    EXPECT_EQ(steps, Steps({"rewarded_call_show", "rewarded_call_show", "rewarded_available", "rewarded_ad_displayed",
                            "rewarded_ad_completed"},
                           kPlacement));
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Info, "Rewarded ad granted a reward: 1 coins"));
    ASSERT_GE(grantedAt, 0);
    // No mediation ad was shown here, so the capping can only have been restarted by the wrapper
    // that ShowRewarded puts around the callback.
    EXPECT_FALSE(InterstitialPassesCapping()) << "the reward restarted the ads manager's capping clock";
}

}  // namespace

/*
 * Checks the in-memory ad network by driving it frame by frame and comparing the order of its
 * callbacks. The fixture sets one-frame delays, so a call followed by one Frame() is normally
 * answered. Follow turns the callbacks of a format into short texts in the same timeline that
 * receives the app's blur, pause, resume and focus notices, which lets one list prove the order of
 * both. Tests usually call Start, then Follow, then script and make the calls, because loads fail
 * before the start.
 */
#include "engine/sdk/MediationStandIn.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/sdk/MediationSdk.h"
#include "engine/sdk/SdkNoticeProbe.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

// Holds the network under test and registers it with MediationSdk, so each test begins with a
// fresh, not yet started instance.
class MediationStandInTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MediationSettings settings;
        settings.sdkKey = "test-key";
        // Exact frame counts keep the tests independent of the length of a frame. The host's
        // defaults, which take seconds, have a test of their own.
        settings.start.delay = SdkDelay::Frames(1);
        settings.load.delay = SdkDelay::Frames(1);
        sdk = std::make_shared<MediationStandIn>(settings);
        MediationSdk::Set(sdk);
        SdkNoticeProbe::Install();
        Frame();
    }
    // For tests whose subject is not the start itself. It relies on the one-frame start delay, so
    // a test that scripts a slower start has to call InitializeSdk itself. A failed ASSERT_TRUE
    // leaves only this helper, not the calling test.
    void Start() {
        sdk->InitializeSdk();
        Frame();
        ASSERT_TRUE(sdk->IsInitialized());
    }
    // Writes every callback of a format into the probe's timeline.
    void Follow(MediationAdEvents& e) {
        // Handlers add up, so following the same events twice would write each text twice.
        e.OnAdLoaded += [this](const std::string& u, const AdDetails&) { Note("loaded " + u); };
        e.OnAdLoadFailed += [this](const std::string& u, const AdFailure& err) {
            Note("load failed " + u + " " + std::to_string(err.code));
        };
        e.OnAdDisplayed += [this](const std::string&, const AdDetails&) { Note("displayed"); };
        e.OnAdDisplayFailed += [this](const std::string&, const AdFailure&, const AdDetails&) {
            Note("display failed");
        };
        e.OnAdReceivedReward += [this](const std::string&, const MediationReward& r, const AdDetails&) {
            Note("reward " + r.label + " " + std::to_string(r.amount));
        };
        e.OnAdHidden += [this](const std::string&, const AdDetails&) { Note("hidden"); };
        e.OnAdRevenuePaid += [this](const std::string&, const AdDetails& info) {
            // The details are kept next to the text, so a test can check unit, format and
            // placement as well as the order.
            paid.push_back(info);
            Note("paid");
        };
    }
    void Note(std::string text) { timeline.push_back(std::move(text)); }
    // Returns a copy of the timeline without the given texts and keeps the order of the rest. Only
    // whole texts match: dropping "paid" would leave "reward coins 1" alone.
    std::vector<std::string> Without(std::initializer_list<const char*> drop) const {
        std::vector<std::string> out;
        for (auto& t : timeline) {
            bool keep = true;
            // One side is a std::string, so this compares the characters and not the pointers.
            for (auto* d : drop) keep = keep && t != d;
            if (keep) out.push_back(t);
        }
        return out;
    }
    std::shared_ptr<MediationStandIn> sdk;
    // A reference to the probe's own list, not a copy, so clearing it in a test also removes the
    // notices collected so far.
    std::vector<std::string>& timeline = SdkNoticeProbe::Timeline();
    std::vector<AdDetails> paid;
};

TEST_F(MediationStandInTest, StartOutcomesAndTheReadyEventOncePerSuccessfulStart) {
    int ready = 0;
    // Adds 1 only for a successful configuration; an event that reported a failure would add 0.
    sdk->OnSdkInitialized += [&](const MediationSdkConfiguration& c) { ready += c.isSuccessfullyInitialized; };

    sdk->ScriptStart({MediationStartOutcome::Failed, SdkDelay::Frames(2)});
    sdk->ScriptStart({MediationStartOutcome::Ready, SdkDelay::Frames(1)});
    sdk->InitializeSdk();
    // Must not use up a script either. Had it taken the Ready one, the network would be
    // initialised after the run below.
    sdk->InitializeSdk();  // while starting: ignored
    Run(0.2f);
    EXPECT_FALSE(sdk->IsInitialized());
    EXPECT_EQ(ready, 0);

    sdk->InitializeSdk();  // the re-init after a failed start
    // Still false in the same frame, because even a successful start answers through the tick.
    EXPECT_FALSE(sdk->IsInitialized());
    Frame();
    EXPECT_TRUE(sdk->IsInitialized());
    sdk->InitializeSdk();  // already initialised: ignored
    Run(0.2f);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(sdk->SuccessfulStarts(), 1);
    // Two of the four calls were ignored: the one during the first start and the one after the
    // successful start.
    EXPECT_EQ(sdk->CallLog().Count("InitializeSdkIgnored"), 2);
}

TEST_F(MediationStandInTest, AStartThatNeverAnswersAndAMissingKey) {
    sdk->ScriptStart({MediationStartOutcome::NeverAnswers, {}});
    sdk->InitializeSdk();
    Run(5.0f);
    EXPECT_FALSE(sdk->IsInitialized());

    // Built from default settings, so its key is missing. It is not registered with MediationSdk,
    // and the fixture's instance stays in place.
    auto keyless = std::make_shared<MediationStandIn>();
    keyless->InitializeSdk();
    Run(2.0f);
    EXPECT_FALSE(keyless->IsInitialized());
    EXPECT_TRUE(Logged().Contains(LogLevel::Error,
                               "The mediation ad network has no SDK key in its settings and does not start."));
}

TEST_F(MediationStandInTest, LoadsFollowTheirScriptPerUnitAndAttemptAfterTheirFrames) {
    Start();
    Follow(sdk->Interstitial);
    // The two attempts get different delays, 2 and 3 frames, so an answer that followed the wrong
    // script would come in the wrong frame.
    sdk->ScriptLoad("inter", MediationLoadScript::Failed(SdkDelay::Frames(2), {204, "No Fill"}));
    sdk->ScriptLoad("inter", MediationLoadScript::Loaded(SdkDelay::Frames(3)));

    sdk->LoadInterstitial("inter");
    Frame();
    EXPECT_TRUE(timeline.empty());
    Frame();
    EXPECT_EQ(timeline, (std::vector<std::string>{"load failed inter 204"}));

    sdk->LoadInterstitial("inter");
    sdk->LoadInterstitial("inter");  // a load in flight: ignored
    Frame();
    Frame();
    // Two frames have passed of the three scripted. The ignored second call neither restarted the
    // wait nor took an answer of its own.
    EXPECT_FALSE(sdk->IsInterstitialReady("inter"));
    Frame();
    EXPECT_TRUE(sdk->IsInterstitialReady("inter"));
    EXPECT_EQ(timeline.back(), "loaded inter");
    // Ignored calls are logged as calls too: three calls in all, one of them also as LoadIgnored.
    EXPECT_EQ(sdk->CallLog().Count("LoadInterstitial"), 3);
    EXPECT_EQ(sdk->CallLog().Count("LoadIgnored"), 1);
}

TEST_F(MediationStandInTest, ALoadBeforeTheStartFails) {
    Follow(sdk->Rewarded);
    // No script is queued and the settings' load would succeed, so the failure comes from the
    // missing start alone.
    sdk->LoadRewardedAd("rew");
    Frame();
    EXPECT_EQ(timeline, (std::vector<std::string>{"load failed rew -5601"}));
}

// Every unit follows the usual load once its scripted attempts are used up, and a new usual load
// replaces the settings' one for later attempts.
TEST_F(MediationStandInTest, TheUsualLoadCanRunDryAndFillAgain) {
    Start();
    Follow(sdk->Interstitial);
    Follow(sdk->Rewarded);
    sdk->ScriptLoad("inter", MediationLoadScript::Loaded(SdkDelay::Frames(1)));
    sdk->SetUsualLoad(MediationLoadScript::Failed(SdkDelay::Frames(1), {204, "No Fill"}));
    // Only "inter" has a scripted attempt left, so it loads although the usual load now fails,
    // while "rew" falls through to the usual failure.
    sdk->LoadInterstitial("inter");
    sdk->LoadRewardedAd("rew");
    Frame();
    EXPECT_EQ(timeline, (std::vector<std::string>{"loaded inter", "load failed rew 204"})) << "a scripted attempt comes first";
    sdk->SetUsualLoad(MediationLoadScript::Loaded(SdkDelay::Frames(1)));
    sdk->LoadRewardedAd("rew");
    Frame();
    EXPECT_EQ(timeline.back(), "loaded rew");
}

TEST_F(MediationStandInTest, RewardedShowingsPauseTheAppAroundTheAdInTheirScriptedOrder) {
    Start();
    // Followed once before the loop, since a further call per case would double the texts.
    Follow(sdk->Rewarded);
    using E = SdkShowEvent;
    // The showing's events in scripted order, and the full timeline they must give. Resume and
    // focus come before "hidden" even when the reward follows it.
    struct Case {
        std::vector<E> events;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{E::Displayed, E::Reward, E::Hidden},
         {"blur", "pause", "displayed", "reward coins 1", "resume", "focus", "hidden"}},
        {{E::Displayed, E::Hidden, E::Reward},
         {"blur", "pause", "displayed", "resume", "focus", "hidden", "reward coins 1"}},
        {{E::Displayed, E::Hidden}, {"blur", "pause", "displayed", "resume", "focus", "hidden"}},
    };
    for (const auto& c : cases) {
        auto script = MediationLoadScript::Loaded();
        // Makes an empty show script in place of the usual showing, so only the events added below
        // happen. That is why "paid" is absent from the expected lists.
        script.show.emplace();
        for (E e : c.events) script.show->Then(e);
        sdk->ScriptLoad("rew", script);
        sdk->LoadRewardedAd("rew");
        Frame();
        ASSERT_TRUE(sdk->IsRewardedAdReady("rew"));
        // Drops "loaded rew" and, from the second case on, the texts of the case before.
        timeline.clear();
        sdk->ShowRewardedAd("rew", "Booster_Swap");
        EXPECT_FALSE(sdk->IsRewardedAdReady("rew"));  // showing uses the ad up
        Run(0.5f);
        EXPECT_EQ(timeline, c.expected);
    }
}

TEST_F(MediationStandInTest, ShowingWithoutAReadyAdFailsToDisplayWithoutPausing) {
    Start();
    Follow(sdk->Interstitial);
    sdk->ShowInterstitial("inter", "PanelChat_Back");
    Run(0.5f);
    // The exact list also proves that no blur or pause was sent.
    EXPECT_EQ(timeline, (std::vector<std::string>{"display failed"}));
    EXPECT_FALSE(Engine::IsPaused());
}

TEST_F(MediationStandInTest, HostDefaultsFillAfterASecondShowForSecondsAndReportRevenue) {
    MediationSettings settings;
    settings.sdkKey = "host-key";
    // Replaces the fixture's instance, whose delays are one frame, with one that keeps the default
    // delays. Handlers belong to an instance, so Follow has to come after this.
    sdk = std::make_shared<MediationStandIn>(settings);
    MediationSdk::Set(sdk);
    sdk->InitializeSdk();
    Run(0.6f);
    ASSERT_TRUE(sdk->IsInitialized());
    Follow(sdk->Interstitial);
    Follow(sdk->Rewarded);

    sdk->LoadInterstitial("inter");
    sdk->LoadRewardedAd("rew");
    // Brackets the default fill time: not ready after 0.9 seconds, ready after 1.1.
    Run(0.9f);
    EXPECT_FALSE(sdk->IsInterstitialReady("inter"));
    Run(0.2f);
    EXPECT_TRUE(sdk->IsInterstitialReady("inter"));
    EXPECT_TRUE(sdk->IsRewardedAdReady("rew"));

    timeline.clear();
    sdk->ShowInterstitial("inter", "PanelHome_Call");
    // Brackets the length of the showing in the same way: the app is still paused after 2 seconds,
    // and the ad is hidden by 3.5.
    Run(2.0f);
    EXPECT_TRUE(Engine::IsPaused());
    Run(1.5f);
    EXPECT_EQ(Without({"blur", "pause", "resume", "focus"}), (std::vector<std::string>{"displayed", "paid", "hidden"}));
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].adUnitIdentifier, "inter");
    EXPECT_EQ(paid[0].adFormat, "INTER");
    EXPECT_EQ(paid[0].placement, "PanelHome_Call");
    EXPECT_EQ(paid[0].networkName, "LocalNetwork");
    // Only the sign is checked, so the default amount may change without breaking the test.
    EXPECT_GT(paid[0].revenue, 0);

    timeline.clear();
    sdk->ShowRewardedAd("rew", "Booster_Swap");
    Run(4.0f);
    EXPECT_EQ(Without({"blur", "pause", "resume", "focus"}),
              (std::vector<std::string>{"displayed", "paid", "reward coins 1", "hidden"}));
}

TEST_F(MediationStandInTest, BannersAndMediumRectanglesKeepTheirSettingsPositionAndVisibility) {
    Start();
    Follow(sdk->MRec);
    sdk->CreateBanner("banner", MediationBannerPosition::BottomCenter);
    sdk->SetBannerExtraParameter("banner", "adaptive_banner", "false");
    sdk->SetBannerBackgroundColor("banner", Color(0, 0, 0, 1));
    sdk->SetBannerWidth("banner", 1080);
    sdk->CreateMRec("mrec", MediationBannerPosition::Centered);
    // Both views load in this frame, though no load was asked for: creating them was enough.
    Frame();
    const auto* banner = sdk->View("banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->extraParameters.at("adaptive_banner"), "false");
    EXPECT_EQ(banner->width, 1080.0f);
    EXPECT_TRUE(banner->backgroundColor.has_value());
    EXPECT_FALSE(banner->visible);
    EXPECT_TRUE(banner->loaded);

    // A loaded rectangle earns once, when it first shows.
    EXPECT_EQ(timeline, (std::vector<std::string>{"loaded mrec"}));
    // Given first so that the named position set further down has a custom one to replace.
    sdk->UpdateMRecPosition("mrec", 120.5f, 300);
    sdk->ShowMRec("mrec");
    Frame();
    sdk->HideMRec("mrec");
    sdk->UpdateMRecPosition("mrec", MediationBannerPosition::BottomCenter);
    // The second showing of the same loaded ad, which must not add another "paid".
    sdk->ShowMRec("mrec");
    Frame();
    const auto* mrec = sdk->View("mrec");
    EXPECT_TRUE(mrec->visible);
    EXPECT_EQ(mrec->position, MediationBannerPosition::BottomCenter);
    EXPECT_FALSE(mrec->hasCustomPosition);
    EXPECT_EQ(timeline, (std::vector<std::string>{"loaded mrec", "paid"}));
    EXPECT_EQ(paid.at(0).adFormat, "MREC");

    // Calls for a unit never created, or created as the other kind, change nothing.
    sdk->ShowMRec("banner");
    sdk->HideBanner("nothing");
    EXPECT_FALSE(sdk->View("banner")->visible);
    // One ignored call of each kind: the first unit exists but is a banner, the second was never
    // created.
    EXPECT_EQ(sdk->CallLog().Count("ShowMRecIgnored") + sdk->CallLog().Count("HideBannerIgnored"), 2);
}

TEST_F(MediationStandInTest, ViewEventsAndAFailedRectangleLoad) {
    Start();
    Follow(sdk->MRec);
    std::vector<std::string> events;
    // Follow does not listen to these three events, so the test subscribes by itself.
    sdk->MRec.OnAdClicked += [&](const std::string&, const AdDetails&) { events.push_back("clicked"); };
    sdk->MRec.OnAdExpanded += [&](const std::string&, const AdDetails&) { events.push_back("expanded"); };
    sdk->MRec.OnAdCollapsed += [&](const std::string&, const AdDetails&) { events.push_back("collapsed"); };
    sdk->ScriptLoad("mrec", MediationLoadScript::Failed());
    sdk->CreateMRec("mrec", MediationBannerPosition::Centered);
    Frame();
    EXPECT_EQ(timeline, (std::vector<std::string>{"load failed mrec 204"}));
    EXPECT_FALSE(sdk->View("mrec")->loaded);

    sdk->CreateMRec("mrec", MediationBannerPosition::Centered);  // the app asks again
    Frame();
    EXPECT_TRUE(sdk->View("mrec")->loaded);
    // The count runs on when the unit is created again: one failed attempt plus one that loaded.
    // The second found no script left and used the settings' load.
    EXPECT_EQ(sdk->View("mrec")->loadAttempts, 2);
    sdk->ClickView("mrec");
    sdk->ExpandView("mrec");
    sdk->CollapseView("mrec");
    // All three events are delivered in this one frame, in the order of the calls.
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"clicked", "expanded", "collapsed"}));
}

TEST_F(MediationStandInTest, TheCallLogAndItsObserverSeeEveryCallAndAnswer) {
    std::vector<std::string> seen;
    // Attached before the first call, so the list starts with SetUserId.
    sdk->CallLog().OnEntry += [&](const SdkLogEntry& e) { seen.push_back(e.ToString()); };
    sdk->SetUserId("device-1");
    Start();
    sdk->LoadInterstitial("inter");
    Frame();
    // Calls and answers share one log in the order they happen. The IsInitialized check inside
    // Start leaves no entry, so queries are not logged.
    EXPECT_EQ(seen, (std::vector<std::string>{"SetUserId(device-1)", "InitializeSdk()", "OnSdkInitialized()",
                                              "LoadInterstitial(inter)", "OnAdLoaded(Interstitial, inter)"}));
    EXPECT_EQ(sdk->UserId(), "device-1");
}

}  // namespace
}  // namespace engine

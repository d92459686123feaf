#include "engine/sdk/MobileAdsStandIn.h"

#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Object.h"
#include "engine/sdk/MobileAdsSdk.h"
#include "engine/sdk/SdkNoticeProbe.h"
#include "engine/testkit/EngineTest.h"
#include "engine/world/ColliderBox.h"

namespace engine {
namespace {

class MobileAdsStandInTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        MobileAdsSettings settings;
        settings.initialize.delay = SdkDelay::Frames(1);
        settings.load.delay = SdkDelay::Frames(1);
        sdk = std::make_shared<MobileAdsStandIn>(settings);
        MobileAdsSdk::Set(sdk);
        SdkNoticeProbe::Install();
        Frame();
    }
    // Loads one ad of the format and answers it.
    std::shared_ptr<MobileAdsFullScreenAd> LoadOne(MobileAdsFormat format, const std::string& unit) {
        // The callback writes into this local by reference, so the answer has to arrive within the
        // one frame below. A failed load, or one answering with neither ad nor error, gives null.
        std::shared_ptr<MobileAdsFullScreenAd> loaded;
        MobileAdsLoadCallback done = [&](std::shared_ptr<MobileAdsFullScreenAd> ad, std::optional<MobileAdsError>) {
            loaded = std::move(ad);
        };
        if (format == MobileAdsFormat::Rewarded) sdk->LoadRewarded(unit, {}, done);
        else if (format == MobileAdsFormat::AppOpen) sdk->LoadAppOpen(unit, {}, done);
        else sdk->LoadInterstitial(unit, {}, done);
        Frame();
        return loaded;
    }
    // Call it before Show() so that no event of the screen is missed.
    void Follow(MobileAdsFullScreenAd& ad) {
        ad.OnAdFullScreenContentOpened += [this] { timeline.push_back("opened"); };
        ad.OnAdImpressionRecorded += [this] { timeline.push_back("impression"); };
        ad.OnAdPaid += [this](const MobileAdsAdValue& v) { timeline.push_back("paid " + std::to_string(v.valueMicros)); };
        ad.OnAdFullScreenContentClosed += [this] { timeline.push_back("closed"); };
        ad.OnAdFullScreenContentFailed += [this](const MobileAdsError& e) { timeline.push_back("failed " + e.message); };
    }
    std::shared_ptr<MobileAdsStandIn> sdk;
    // Bound to the probe's own list, not a copy, so events pushed by Follow() land among the app's
    // blur, pause, resume and focus notices in the order they happened.
    std::vector<std::string>& timeline = SdkNoticeProbe::Timeline();
};

TEST_F(MobileAdsStandInTest, StartAnswersWithAdaptersOrWithoutStatusOrNever) {
    sdk->SetRequestConfiguration({{"SIMULATOR", "device-hash"}});
    sdk->SetRaiseAdEventsOnMainThread(true);
    sdk->SetIosAppPauseOnBackground(true);
    EXPECT_EQ(sdk->RequestConfiguration().testDeviceIds, (std::vector<std::string>{"SIMULATOR", "device-hash"}));
    EXPECT_TRUE(sdk->RaisesAdEventsOnMainThreadFlag());

    // The two scripts serve the first two starts below in turn; the third finds none left and gets
    // the usual answer from the settings.
    sdk->ScriptInitialize(MobileAdsInitScript::WithoutStatus(SdkDelay::Frames(2)));
    sdk->ScriptInitialize(MobileAdsInitScript::NeverAnswers());
    std::vector<std::string> answers;
    auto record = [&](std::optional<MobileAdsInitStatus> status) {
        if (!status) return answers.push_back("none");
        for (auto& a : status->adapters) answers.push_back(a.name + " " + NameOf(a.state));
    };
    sdk->Initialize(record);
    Frame();
    EXPECT_TRUE(answers.empty());
    Frame();
    EXPECT_EQ(answers, (std::vector<std::string>{"none"}));
    EXPECT_FALSE(sdk->IsInitialized());
    sdk->Initialize(record);
    Run(2.0f);
    EXPECT_EQ(answers.size(), 1u);
    sdk->Initialize(record);
    Frame();
    EXPECT_EQ(answers.back(), "local.ads.LocalAdapter Ready");
    EXPECT_TRUE(sdk->IsInitialized());
}

TEST_F(MobileAdsStandInTest, AFullScreenLoadAnswersWithAnAdAnErrorOrNeither) {
    sdk->ScriptLoad("inter", MobileAdsLoadScript::Failed(SdkDelay::Frames(1), {2, "Network error.", "local.ads"}));
    sdk->ScriptLoad("inter", MobileAdsLoadScript::Neither());
    sdk->ScriptLoad("inter", MobileAdsLoadScript::Loaded(SdkDelay::Frames(3)));
    std::vector<std::string> answers;
    MobileAdsLoadCallback done = [&](std::shared_ptr<MobileAdsFullScreenAd> ad, std::optional<MobileAdsError> error) {
        answers.push_back(std::string(ad ? "ad" : "no ad") + " / " + (error ? error->ToString() : "no error"));
    };
    // All three loads are sent before a frame runs, and each takes its own script in queue order.
    // The error and the empty answer are due on the first frame, the ad on the third.
    for (int i = 0; i < 3; ++i) sdk->LoadInterstitial("inter", {}, done);
    Frame();
    EXPECT_EQ(answers, (std::vector<std::string>{"no ad / Code: 2, Message: Network error., Domain: local.ads",
                                                 "no ad / no error"}));
    Frame();
    Frame();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[2], "ad / no error");
    EXPECT_EQ(sdk->CallLog().Count("LoadInterstitial"), 3);
}

TEST_F(MobileAdsStandInTest, TheUsualLoadCanRunDryAndFillAgain) {
    sdk->SetUsualLoad(MobileAdsLoadScript::Failed(SdkDelay::Frames(1)));
    EXPECT_EQ(LoadOne(MobileAdsFormat::Interstitial, "inter"), nullptr);
    EXPECT_EQ(LoadOne(MobileAdsFormat::Rewarded, "rew"), nullptr);
    sdk->SetUsualLoad(MobileAdsLoadScript::Loaded(SdkDelay::Frames(1)));
    EXPECT_NE(LoadOne(MobileAdsFormat::Rewarded, "rew"), nullptr);
}

TEST_F(MobileAdsStandInTest, AnInterstitialShowsOncePausingTheAppAroundItsScreen) {
    auto ad = LoadOne(MobileAdsFormat::Interstitial, "inter");
    ASSERT_TRUE(ad);
    Follow(*ad);
    EXPECT_TRUE(ad->CanShowAd());
    ad->Show();
    EXPECT_FALSE(ad->CanShowAd());
    Run(4.0f);
    // The app pauses before the ad reports opened and has focus back before closed, so a closed
    // handler runs in a resumed app. The paid 1500 is in micros, or 0.0015 of the currency unit.
    EXPECT_EQ(timeline, (std::vector<std::string>{"blur", "pause", "opened", "impression", "paid 1500", "resume",
                                                  "focus", "closed"}));
    timeline.clear();
    // An ad is good for one show. The second attempt reports a failure and nothing else, so the
    // app is not blurred or paused for it.
    ad->Show();
    Frame();
    EXPECT_EQ(timeline, (std::vector<std::string>{"failed The ad has already been shown."}));
}

TEST_F(MobileAdsStandInTest, ADestroyedAdFallsSilentButStillGivesTheAppBack) {
    auto ad = LoadOne(MobileAdsFormat::AppOpen, "aoa");
    Follow(*ad);
    ad->Show();
    Run(0.1f);
    // The ad is destroyed partway through its show and the caller's pointer dropped. Its own
    // events stop, hence no closed entry, but the app must still get focus back and be unpaused.
    ad->Destroy();
    ad.reset();
    Run(4.0f);
    EXPECT_EQ(timeline.back(), "focus");
    EXPECT_EQ(std::count(timeline.begin(), timeline.end(), "closed"), 0);
    EXPECT_FALSE(Engine::IsPaused());
}

TEST_F(MobileAdsStandInTest, TheRewardHandlerGetsTheRewardOrNothingWhenTheUserClosesFirst) {
    auto rewarded = LoadOne(MobileAdsFormat::Rewarded, "rew");
    std::vector<std::string> rewards;
    rewarded->Show([&](const MobileAdsReward& r) { rewards.push_back(r.type + " " + std::to_string(r.amount)); });
    Run(4.0f);
    EXPECT_EQ(rewards, (std::vector<std::string>{"coins 1.000000"}));

    auto script = MobileAdsLoadScript::Loaded();
    // This show goes straight from displayed to hidden with no reward step, so the handler must
    // not run and the count stays at one.
    script.show.emplace().Then(SdkShowEvent::Displayed).Then(SdkShowEvent::Hidden);
    sdk->ScriptLoad("rew", script);
    auto closesEarly = LoadOne(MobileAdsFormat::Rewarded, "rew");
    closesEarly->Show([&](const MobileAdsReward&) { rewards.push_back("again"); });
    Run(1.0f);
    EXPECT_EQ(rewards.size(), 1u);
}

TEST_F(MobileAdsStandInTest, ResponseInformationMayLackTheAdapterSourceOrBeAbsent) {
    auto full = LoadOne(MobileAdsFormat::Interstitial, "inter");
    const auto& info = full->GetResponseInfo();
    ASSERT_TRUE(info);
    const auto* adapter = info->GetLoadedAdapterResponseInfo();
    ASSERT_NE(adapter, nullptr);
    EXPECT_EQ(adapter->adSourceId, "local-source");
    EXPECT_EQ(adapter->adSourceName, "Local Source");

    auto partial = MobileAdsLoadScript::Loaded();
    // Only the source name is removed; the source id stays, which is why the text below ends at
    // AdSourceId.
    partial.responseInfo->loadedAdapter->adSourceName.reset();
    partial.paid = MobileAdsAdValue{12345, "EUR", MobileAdsPrecision::Estimated};
    sdk->ScriptLoad("inter", partial);
    auto bare = MobileAdsLoadScript::Loaded();
    bare.responseInfo.reset();
    sdk->ScriptLoad("inter", bare);

    auto second = LoadOne(MobileAdsFormat::Interstitial, "inter");
    EXPECT_FALSE(second->GetResponseInfo()->GetLoadedAdapterResponseInfo()->adSourceName);
    EXPECT_EQ(second->GetResponseInfo()->ToString(),
              "{ResponseId: local-response, Adapter: local.ads.LocalAdapter, AdSourceId: local-source}");
    std::optional<MobileAdsAdValue> paid;
    second->OnAdPaid += [&](const MobileAdsAdValue& v) { paid = v; };
    second->Show();
    Run(0.2f);
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->valueMicros, 12345);
    EXPECT_EQ(paid->currencyCode, "EUR");
    EXPECT_STREQ(NameOf(paid->precision), "Estimated");

    EXPECT_FALSE(LoadOne(MobileAdsFormat::Interstitial, "inter")->GetResponseInfo());
}

TEST_F(MobileAdsStandInTest, ABannerViewLoadsRecordsItsImpressionOnScreenAndGoesSilentWhenDestroyed) {
    // The unit name has no say in whether the ad collapses; the "collapsible" extra of the request
    // does, as the plain reload further down shows.
    auto view = sdk->CreateBannerView("collapsible", MobileAdsSize::AnchoredAdaptiveForCurrentOrientation(
                                                         MobileAdsSize::FullWidth),
                                      MobileAdsPosition::Bottom);
    std::vector<std::string> events;
    view->OnBannerAdLoaded += [&] { events.push_back("loaded"); };
    view->OnBannerAdLoadFailed += [&](const MobileAdsError& e) { events.push_back("failed " + e.message); };
    view->OnAdImpressionRecorded += [&] { events.push_back("impression"); };
    view->OnAdPaid += [&](const MobileAdsAdValue&) { events.push_back("paid"); };
    view->OnAdClicked += [&] { events.push_back("clicked"); };

    view->LoadAd({{{"collapsible", "bottom"}}});
    view->Hide();  // the app keeps it hidden until it decides to show it
    // Two frames, one more than the load needs, leave room for an impression to turn up wrongly
    // while the view is hidden.
    Frame();
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded"}));
    EXPECT_TRUE(view->IsCollapsible());
    view->Show();
    Frame();
    view->Click();
    Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "impression", "paid", "clicked"}));

    // A failed reload keeps the ad on screen; a plain request fills a plain ad.
    sdk->ScriptLoad("collapsible", MobileAdsLoadScript::Failed());
    // This request has no extras, yet the view still reports a collapsible ad, since a failed load
    // does not replace the one it holds. With the script used up, the next plain request succeeds
    // and clears the flag.
    view->LoadAd({});
    Frame();
    EXPECT_EQ(events.back(), "failed No fill.");
    EXPECT_TRUE(view->IsCollapsible());
    view->LoadAd({});
    Frame();
    EXPECT_FALSE(view->IsCollapsible());

    events.clear();
    view->LoadAd({});
    // Destroyed while the load is still in flight: its answer would be due on the next frame, and
    // no event may reach the handlers after this.
    view->Destroy();
    Run(0.5f);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(view->IsDestroyed());
}

TEST_F(MobileAdsStandInTest, NativeAdsCarryTheirAssetsAndClickThroughRegisteredViewsOnly) {
    auto script = MobileAdsLoadScript::Loaded();
    script.native.headline = "Play now";
    sdk->ScriptLoad("native", script);
    // Kept for the second LoadAd() at the end of the test; the first one takes the script above.
    sdk->ScriptLoad("native", MobileAdsLoadScript::Failed());
    auto loader = sdk->CreateNativeAdLoader("native");
    std::shared_ptr<MobileAdsNativeAd> ad;
    int clicks = 0;
    std::vector<std::string> failures;
    loader->OnNativeAdLoaded += [&](const std::shared_ptr<MobileAdsNativeAd>& a) { ad = a; };
    loader->OnAdFailedToLoad += [&](const MobileAdsError& e) { failures.push_back(e.message); };
    loader->OnNativeAdClicked += [&] { ++clicks; };
    loader->LoadAd({});
    Frame();
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->GetHeadlineText(), "Play now");
    EXPECT_EQ(ad->GetCallToActionText(), "Install");
    EXPECT_EQ(ad->GetIconTexture().name, "native-icon");

    auto headline = SceneObject::Create("headline");
    auto* clickArea = headline->AddComponent<ColliderBox>();
    EXPECT_TRUE(ad->RegisterHeadlineText(headline.Get()));
    EXPECT_FALSE(ad->RegisterIconImage(nullptr));
    EXPECT_EQ(ad->RegisteredView(MobileAdsNativeView::Headline), headline.Get());
    EXPECT_FALSE(ad->Click(MobileAdsNativeView::Icon));
    EXPECT_TRUE(ad->Click(MobileAdsNativeView::Headline));
    Frame();
    EXPECT_EQ(clicks, 1);

    // A view whose click area is closed, or that is switched off, takes no tap.
    clickArea->SetEnabled(false);
    EXPECT_FALSE(ad->Click(MobileAdsNativeView::Headline));
    clickArea->SetEnabled(true);
    headline->SetActive(false);
    EXPECT_FALSE(ad->Click(MobileAdsNativeView::Headline));
    headline->SetActive(true);
    auto bare = SceneObject::Create("advertiser");
    // Registration does not ask for a click area, so this succeeds, but without a collider the
    // click is refused.
    EXPECT_TRUE(ad->RegisterAdvertiserText(bare.Get()));
    EXPECT_FALSE(ad->Click(MobileAdsNativeView::Advertiser));
    Frame();
    EXPECT_EQ(clicks, 1);

    // The headline is still registered with the ad when its object is destroyed; the click must be
    // refused rather than reach the dead object.
    Object::DestroyNow(headline.Get());
    EXPECT_FALSE(ad->Click(MobileAdsNativeView::Headline));

    loader->LoadAd({});
    Frame();
    EXPECT_EQ(failures, (std::vector<std::string>{"No fill."}));
}

TEST_F(MobileAdsStandInTest, TheAdInspectorAnswersAsScriptedAndCallbacksOfDeadObjectsAreSkipped) {
    // The scripted error serves one call. The second finds nothing queued and is answered without
    // an error, recorded as "opened".
    sdk->ScriptAdInspector(MobileAdsError{1, "Inspector unavailable.", "local.ads"});
    std::vector<std::string> answers;
    auto record = [&](std::optional<MobileAdsError> e) { answers.push_back(e ? e->message : "opened"); };
    sdk->OpenAdInspector(record);
    sdk->OpenAdInspector(record);
    Frame();
    EXPECT_EQ(answers, (std::vector<std::string>{"Inspector unavailable.", "opened"}));

    // Lets the test declare the receiver dead while its memory stays valid, so a skipped call is
    // down to the IsAlive() check alone.
    struct Owner : Liveness {
        bool IsAlive() const override { return alive; }
        void Loaded(std::shared_ptr<MobileAdsFullScreenAd>, std::optional<MobileAdsError>) { ++calls; }
        bool alive = true;
        int calls = 0;
    };
    auto owner = std::make_shared<Owner>();
    sdk->LoadInterstitial("inter", {}, MobileAdsLoadCallback::Bind(owner.get(), &Owner::Loaded));
    // Flipped between the request and its answer: the bound callback has to check its owner when
    // the answer arrives, not when the load is made.
    owner->alive = false;
    Frame();
    EXPECT_EQ(owner->calls, 0);
}

}  // namespace
}  // namespace engine

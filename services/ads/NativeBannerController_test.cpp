#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/device/MessageChannel.h"
#include "engine/store/PrefStore.h"
#include "foundation/persistence/PrefManager.h"
#include "services/ads/testkit/AdZonesTest.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/remoteconfig/RemoteConfigControl.h"

namespace {

using engine::LogLevel;

// Preference keys under which the view stores its decision; the tests read and delete them
// directly, so the spelling must match the view's.
constexpr const char* kChecked = "NativeAdsBannerView_IsCheckedUserOrganic";
constexpr const char* kOrganic = "NativeAdsBannerView_IsUserOrganic";

// The source is pasted in without escaping, so it must hold no quotes or backslashes.
std::string Conversion(const std::string& mediaSource) {
    return R"({"af_status":"Non-organic","media_source":")" + mediaSource + R"("})";
}

class NativeBannerControllerTest : public AdZonesTest {
protected:
    static void Convert(const std::string& json) { AppsFlyerManager::ConversionDataReceived.Invoke(json); }
    // Addresses the scene object by name, as the plug-in does. The tests run a frame afterwards
    // before they look at the effect.
    static void Send(const std::string& json) { engine::MessageChannel::Send("NativeBannerController", "OnAdEvent", json); }
    // Removing both keys makes the user undecided again, so one test can try several conversions.
    static void ForgetDecision() {
        engine::PrefStore::Current().DeleteKey(kChecked);
        engine::PrefStore::Current().DeleteKey(kOrganic);
    }
    // Keeps just the revenue events, in the order they were logged.
    std::vector<engine::AnalyticsEventRecord> Impressions() const {
        std::vector<engine::AnalyticsEventRecord> out;
        for (const auto& e : analytics->Events())
            if (e.name == "ad_impression") out.push_back(e);
        return out;
    }
};

TEST_F(NativeBannerControllerTest, TheOverlayIsSetUpOnceAndTheZoneSizedFromTheScreen) {
    const auto overlay = engine::AndroidSystem::NativeAdOverlay();
    EXPECT_EQ(overlay.instances, 1);
    EXPECT_TRUE(overlay.setUp);
    EXPECT_EQ(overlay.zoneHeight, 230);  // 0.12 of 1920 pixels, cut to whole pixels
}

TEST_F(NativeBannerControllerTest, AnOrganicUserNeverGetsTheZoneHoweverOftenTheSettingsAreRead) {
    Convert(R"({"af_status":"Organic","is_first_launch":true})");
    RemoteConfigControl::OnFetchDone.Invoke();
    RemoteConfigControl::OnFetchDone.Invoke();
    // The start, the conversion and the two fetches are four occasions to judge the zone, which
    // matches the four flags expected here.
    EXPECT_EQ(ZoneViews(), std::vector<bool>(4, false));
    EXPECT_FALSE(view->IsNativeBannerActive());
    EXPECT_EQ(engine::PrefStore::Current().GetInt(kChecked, 0), 1);
    EXPECT_TRUE(NativeBannerAdView::IsUserOrganic());
}

TEST_F(NativeBannerControllerTest, TheFirstConversionWithAStatusDecidesByItsMediaSource) {
    // The field decided says whether the checked key gets written, and organic what IsUserOrganic
    // then returns. The last row shows that an undecided user counts as organic.
    struct Case {
        const char* name;
        std::string json;
        bool decided, organic;
    };
    const Case cases[] = {
        {"paid source", Conversion("googleadwords_int"), true, false},
        {"paid source with a space", Conversion("Facebook Ads"), true, false},
        {"other letter case", Conversion("GOOGLEADWORDS_INT"), true, true},
        {"unknown source", Conversion("some_network_int"), true, true},
        {"no media source", R"({"af_status":"Non-organic"})", true, true},
        {"source that is no text", R"({"af_status":"Non-organic","media_source":["mintegral_int"]})", true, true},
        {"no status", R"({"media_source":"mintegral_int"})", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the first row's decision would stand for all later rows.
        ForgetDecision();
        Convert(c.json);
        EXPECT_EQ(engine::PrefStore::Current().HasKey(kChecked), c.decided);
        EXPECT_EQ(NativeBannerAdView::IsUserOrganic(), c.organic);
    }
}

TEST_F(NativeBannerControllerTest, TheDecisionIsMadeOnceAndAPaidUserKeepsTheZoneAfterTheSwitchGoesOff) {
    Convert(Conversion("unityads_int"));
    EXPECT_TRUE(view->IsNativeBannerActive());
    EXPECT_EQ(ZoneViews().back(), true);
    // The number of flags sent so far is kept, to show below that neither the contrary conversion
    // nor the switch sends another.
    const auto sent = ZoneViews().size();

    Convert(R"({"af_status":"Organic"})");
    SetRemote(EnumRemoteVariable::banner_native_on_off, false);
    RemoteConfigControl::OnFetchDone.Invoke();
    EXPECT_FALSE(NativeBannerAdView::IsUserOrganic());
    EXPECT_TRUE(view->IsNativeBannerActive());
    EXPECT_EQ(ZoneViews().size(), sent);
}

TEST_F(NativeBannerControllerTest, WithTheSwitchOffAPaidUserDoesNotGetTheZone) {
    SetRemote(EnumRemoteVariable::banner_native_on_off, false);
    // The switch reaches the view only through a fetch, so this must come before the conversion
    // that would otherwise open the zone.
    RemoteConfigControl::OnFetchDone.Invoke();
    Convert(Conversion("applovin_int"));
    EXPECT_FALSE(NativeBannerAdView::IsUserOrganic());
    EXPECT_FALSE(view->IsNativeBannerActive());
    EXPECT_EQ(ZoneViews().back(), false);
}

TEST_F(NativeBannerControllerTest, UnreadableConversionDataLogsOneErrorAndDecidesNothing) {
    Logged().Clear();
    // The text breaks off after the colon, so parsing fails before a status can be read.
    Convert("{\"af_status\":");
    ASSERT_EQ(Logged().Count(LogLevel::Error), 1);
    // Calling rfind with position 0 can match only at the start, so a result of 0 means the text
    // begins with this prefix.
    EXPECT_EQ(Logged().Texts(LogLevel::Error)[0].rfind("Failed to process conversion data: ", 0), 0u);
    EXPECT_FALSE(engine::PrefStore::Current().HasKey(kChecked));
    EXPECT_FALSE(view->IsNativeBannerActive());
}

TEST_F(NativeBannerControllerTest, AClickClosesTheZoneAndOnlyAnOpenZoneReopensAfterTheCappingInRealTime) {
    // The undecided round must run first, because the paid decision is stored and would keep the
    // zone open in a later round.
    for (bool paid : {false, true}) {
        SCOPED_TRACE(paid ? "zone open" : "zone closed");
        if (paid) Convert(Conversion("ironsource_int"));
        // Drops the flags sent by the fixture and by the conversion, so the lists below hold just
        // what the click caused.
        engine::AndroidRuntime::ClearCalls();
        Send(R"({"eventName":"AdClicked"})");
        Frame();
        EXPECT_EQ(ZoneViews(), std::vector<bool>{false});
        engine::Time::SetScale(0);  // the capping runs on while the game is paused
        // The two runs bracket the capping: still closed at 29.5 seconds, reopened by 30.5.
        Run(29.5);
        EXPECT_EQ(ZoneViews(), std::vector<bool>{false});
        Run(1);
        EXPECT_EQ(ZoneViews(), (paid ? std::vector<bool>{false, true} : std::vector<bool>{false}));
        // Normal time returns before the next round, and so the scale of 0 does not leak into it.
        engine::Time::SetScale(1);
    }
}

TEST_F(NativeBannerControllerTest, RequestsComeAtOnceThenEveryRefreshAndAReEnableWaitsOutTheInterval) {
    engine::AndroidSystem::SetNativeAdEvents(false);
    native->ShowNativeBanner();
    EXPECT_EQ(Loads(), 1);
    EXPECT_EQ(engine::AndroidSystem::NativeAdOverlay().adUnit, "ringlet-dev-native-banner-unit");
    Run(29.5);
    EXPECT_EQ(Loads(), 1);
    Run(1);
    EXPECT_EQ(Loads(), 2);

    // By now 30.5 seconds have passed and the second request went out at about 30. The pause of 10
    // and the run of 19 lead to 59.5, still two requests; one more second passes 60 and brings the
    // third. Hidden time therefore counts towards the interval.
    native->HideNativeBanner();
    Run(10);
    native->ShowNativeBanner();
    Run(19);
    EXPECT_EQ(Loads(), 2);
    Run(1);
    EXPECT_EQ(Loads(), 3);
    Run(30);
    EXPECT_EQ(Loads(), 4);
}

TEST_F(NativeBannerControllerTest, ShowAndHideSwitchTheViewTheZoneAndTheOverlay) {
    native->ShowNativeBanner();
    EXPECT_TRUE(ViewActive());
    // Find passes over inactive objects, so a null result stands for a zone that is switched off.
    EXPECT_NE(engine::SceneObject::Find("NativeBannerZone"), nullptr);
    EXPECT_TRUE(OverlayShown());
    native->HideNativeBanner();
    EXPECT_FALSE(ViewActive());
    EXPECT_EQ(engine::SceneObject::Find("NativeBannerZone"), nullptr);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(NativeBannerControllerTest, ALoadedAdIsHiddenAgainOnlyWhileTheBannerIsMeantToBeHidden) {
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        if (shown) native->ShowNativeBanner();
        else native->HideNativeBanner();
        // Forgets the hide call that the hidden round has just made itself, so the count below is
        // the event's own doing.
        engine::AndroidRuntime::ClearCalls();
        Send(R"({"eventName":"AdLoaded"})");
        Frame();
        EXPECT_EQ(engine::AndroidRuntime::CallsTo("hideNativeAd").size(), shown ? 0u : 1u);
        EXPECT_EQ(OverlayShown(), shown);
    }
}

TEST_F(NativeBannerControllerTest, APaidEventReportsItsRevenueWithoutResponseInformation) {
    Send(R"({"eventName":"PaidEvent","valueMicros":2500000,"currencyCode":"EUR","precisionType":3,"errorCode":0})");
    Frame();
    const auto impressions = Impressions();
    ASSERT_EQ(impressions.size(), 1u);
    const auto& p = impressions[0].parameters;
    // A missing parameter gives a marker text, so it cannot be mistaken for one that is present
    // but empty, as ad_source_name is expected to be.
    auto value = [&p](const std::string& name) {
        for (const auto& parameter : p)
            if (parameter.name == name) return parameter.ValueText();
        return std::string("(absent)");
    };
    EXPECT_EQ(value("ad_platform"), "Admob");
    EXPECT_EQ(value("ad_source_name"), "");
    // 2500000 millionths make 2.5 units of the currency.
    EXPECT_EQ(value("value"), "2.5");
    EXPECT_EQ(value("currency"), "EUR");
    EXPECT_EQ(value("precision"), "Precise");
}

TEST_F(NativeBannerControllerTest, AMalformedAdEventLogsOneErrorAndChangesNothing) {
    // The texts fail in different ways: no JSON, no object, a field of the wrong type, a fraction
    // where a whole number belongs, 2 to the power 32 for the precision, and 2 to the power 63,
    // one above the largest signed 64-bit value. The last has a valid click name, which must not
    // be acted on when another field is bad.
    const char* const texts[] = {
        "",
        "AdClicked",
        R"(["AdClicked"])",
        R"({"eventName":5})",
        R"({"eventName":"PaidEvent","valueMicros":"2500000","currencyCode":"EUR"})",
        R"({"eventName":"PaidEvent","valueMicros":2.5,"currencyCode":"EUR"})",
        R"({"eventName":"PaidEvent","valueMicros":2500000,"precisionType":4294967296})",
        R"({"eventName":"PaidEvent","valueMicros":9223372036854775808})",
        R"({"eventName":"AdClicked","currencyCode":{"a":1}})",
    };
    // With a paid user and a shown banner, a click taken by mistake would visibly close and reopen
    // the zone.
    Convert(Conversion("mintegral_int"));
    native->ShowNativeBanner();
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        engine::AndroidRuntime::ClearCalls();
        Logged().Clear();
        // The direct call logs its error at once, without waiting for the channel.
        native->OnAdEvent(text);
        Run(40);  // past any capping a click would start
        ASSERT_EQ(Logged().Count(LogLevel::Error), 1);
        EXPECT_EQ(Logged().Texts(LogLevel::Error)[0].rfind("Failed to parse ad event JSON: ", 0), 0u);
        EXPECT_TRUE(engine::AndroidRuntime::CallsTo("setZoneView").empty());
        EXPECT_TRUE(engine::AndroidRuntime::CallsTo("hideNativeAd").empty());
        EXPECT_TRUE(ViewActive());
        EXPECT_TRUE(Impressions().empty());
    }
}

// Runs the same scene on a desktop platform. The fixture asks for the platform before it loads the
// scene, so OnCreate already sees it.
class NativeBannerOffAndroidTest : public AdZonesTest {
protected:
    engine::Platform TestPlatform() const override { return engine::Platform::LinuxPlayer; }
};

TEST_F(NativeBannerOffAndroidTest, NoPlugInIsCalledAndShowingOnlySwitchesTheObjects) {
    AppsFlyerManager::ConversionDataReceived.Invoke(Conversion("googleadwords_int"));
    native->ShowNativeBanner();
    Run(1);
    EXPECT_TRUE(ViewActive());
    // OnAdClicked returns at its platform check, so this click neither closes the zone nor starts
    // a wait.
    native->OnAdEvent(R"({"eventName":"AdClicked"})");
    native->HideNativeBanner();
    EXPECT_FALSE(ViewActive());
    // The record was emptied before the scene loaded, so this covers creation as well as showing
    // and hiding.
    EXPECT_TRUE(engine::AndroidRuntime::Calls().empty());
    EXPECT_EQ(engine::AndroidSystem::NativeAdOverlay().instances, 0);
}

}  // namespace

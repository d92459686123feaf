/*
 * Checks the banner and medium rectangle code of AdsManager against a simulated mediation SDK and
 * the native overlay. A test sets remote switches, starts the mediation and uses Run to let time
 * pass, then reads the state of the views. Table cases share one ads manager, so they hide the ad
 * and set the switches again before they check anything.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Screen.h"
#include "services/ads/AdsRemote.h"
#include "services/ads/testkit/AdZonesTest.h"

namespace {

using engine::MediationBannerPosition;

using AdsManagerBannerTest = AdZonesTest;

TEST_F(AdsManagerBannerTest, ShowMRecAtAPixelPointMovesItAlwaysAndShowsItOnlyWhenAllowed) {
    struct Case {
        const char* name;
        bool switchOn, removeAds, shows;
    };
    const Case cases[] = {{"allowed", true, false, true}, {"switch off", false, false, false}, {"remove-ads", true, true, false}};
    StartMediation();
    Run(1);
    ASSERT_TRUE(ads->IsMrecLoaded());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case showed; otherwise a refused show would still find the
        // rectangle visible.
        ads->HideMRec();
        SetRemote(EnumRemoteVariable::mrec_ad_on_off, c.switchOn);
        if (c.removeAds) ads->RemoveAds();
        else ads->ResetRemoveAds();
        int raised = 0;
        // The event is static and the lambda refers to the local counter, so the handler has to go
        // before the loop body ends. The key (this, 1) identifies it, which lets the removal below
        // pass an empty lambda.
        AdsManager::OnShowMREC += engine::Delegate<void()>::Keyed(this, 1, [&raised] { ++raised; });

        ads->ShowMRec(engine::Vector2{550, 1100});  // density 2.75: (200, 400) points
        // The move is expected in the refused cases too, because the position is updated before
        // the switches are checked.
        EXPECT_TRUE(Mrec()->hasCustomPosition);
        EXPECT_FLOAT_EQ(Mrec()->x, 200);
        EXPECT_FLOAT_EQ(Mrec()->y, 400);
        EXPECT_EQ(Mrec()->visible, c.shows);
        EXPECT_EQ(ads->IsMrecShow(), c.shows);
        EXPECT_EQ(raised, c.shows ? 1 : 0);
        AdsManager::OnShowMREC -= engine::Delegate<void()>::Keyed(this, 1, [] {});
    }
}

TEST_F(AdsManagerBannerTest, HideMRecBeforeAnyShowLeavesNothingShown) {
    StartMediation();
    Run(1);
    // Hiding a rectangle that was never shown must neither mark it as shown nor spoil the show
    // that follows.
    ads->HideMRec();
    EXPECT_FALSE(ads->IsMrecShow());
    EXPECT_FALSE(MrecVisible());
    ads->ShowMRec(MediationBannerPosition::BottomCenter);
    EXPECT_TRUE(MrecVisible());
    EXPECT_EQ(Mrec()->position, MediationBannerPosition::BottomCenter);
    ads->HideMRec();
    EXPECT_FALSE(MrecVisible());
    EXPECT_FALSE(ads->IsMrecShow());
}

TEST_F(AdsManagerBannerTest, TheMediumRectangleIsCreatedHalfASecondAfterTheNetworkIsReady) {
    StartMediation();
    EXPECT_EQ(Mrec(), nullptr);
    EXPECT_FALSE(ads->IsMrecLoaded());
    // Passes the half-second delay before creation and leaves a little time for the load event.
    Run(0.6);
    ASSERT_NE(Mrec(), nullptr);
    EXPECT_EQ(Mrec()->position, MediationBannerPosition::Centered);
    EXPECT_FALSE(Mrec()->visible);
    EXPECT_TRUE(ads->IsMrecLoaded());
}

TEST_F(AdsManagerBannerTest, MRecPixelSizeFollowsTheScreenDensity) {
    struct Case {
        float dpi;
        float width, height;
    };
    // Density is dpi divided by 160: 440 gives 2.75, so 300 by 250 points become 825 by 687.5
    // pixels, while 160 leaves the size unchanged.
    for (const Case& c : {Case{440, 825, 687.5}, Case{160, 300, 250}, Case{320, 600, 500}}) {
        SCOPED_TRACE(c.dpi);
        engine::ui::Screen::SetDpi(c.dpi);
        EXPECT_FLOAT_EQ(AdsManager::GetMRecPixelSize().x, c.width);
        EXPECT_FLOAT_EQ(AdsManager::GetMRecPixelSize().y, c.height);
    }
}

TEST_F(AdsManagerBannerTest, ShowBannerOpensTheNativeOverlayUnderItsSwitchAndHideAlwaysCloses) {
    struct Case {
        const char* name;
        bool switchOn, removeAds, shows;
    };
    const Case cases[] = {{"allowed", true, false, true}, {"switch off", false, false, false}, {"remove-ads", true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the case from a closed overlay, so the state checked below comes from this case's
        // own ShowBanner.
        ads->HideBanner();
        SetRemote(EnumRemoteVariable::banner_ad_on_off, c.switchOn);
        if (c.removeAds) ads->RemoveAds();
        else ads->ResetRemoveAds();
        ads->ShowBanner();
        EXPECT_EQ(OverlayShown(), c.shows);
        EXPECT_EQ(ViewActive(), c.shows);
        ads->HideBanner();
        EXPECT_FALSE(OverlayShown());
        EXPECT_FALSE(ViewActive());
    }
}

class BannerOnLoadTest : public AdZonesTest {
protected:
    // With _isShowBannerOnLoad set, LoadBanner goes on to show the banner by itself, without a
    // call from the test.
    nlohmann::json AdsManagerFields() const override {
        return {{"_typeAds", 15}, {"_isShowBannerOnLoad", true}, {"_isUseAdmobIntersBackFill", false},
                {"_isUseAdmobRewardBackFill", false}};
    }
};

TEST_F(BannerOnLoadTest, TheMediationBannerIsMadeHiddenAndTheOverlayShowsHalfASecondAfterStart) {
    StartMediation();
    // The two runs stand on either side of the 0.5 second delay: nothing at 0.4, everything in
    // place by 0.6.
    Run(0.4);
    EXPECT_FALSE(OverlayShown());
    Run(0.2);
    const engine::MediationViewState* banner = mediation->View(Unit(AdUnitIds::kBanner));
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->position, MediationBannerPosition::BottomCenter);
    EXPECT_EQ(banner->extraParameters.at("adaptive_banner"), "false");
    EXPECT_EQ(banner->backgroundColor, engine::Color::Black());
    EXPECT_EQ(banner->width, static_cast<float>(engine::ui::Screen::Width()));
    // The mediation banner stays hidden while the overlay is open, since ShowBanner opens the
    // overlay alone.
    EXPECT_FALSE(banner->visible);
    EXPECT_TRUE(OverlayShown());
}

TEST_F(BannerOnLoadTest, TheBannerOnLoadKeepsToTheSwitch) {
    SetRemote(EnumRemoteVariable::banner_ad_on_off, false);
    StartMediation();
    Run(1);
    // The remote switch holds back the overlay, not the creation of the mediation banner.
    EXPECT_NE(mediation->View(Unit(AdUnitIds::kBanner)), nullptr);
    EXPECT_FALSE(OverlayShown());
}

TEST_F(AdsManagerBannerTest, RemoteDurationsBelowZeroCountAsZero) {
    struct Case {
        std::int64_t stored;
        double seconds;
    };
    // A stored -30 reads as 0 seconds, while 0 and 12 come through unchanged.
    for (const Case& c : {Case{-30, 0}, Case{0, 0}, Case{12, 12}}) {
        SCOPED_TRACE(c.stored);
        SetRemote(EnumRemoteVariable::time_refresh_mrec_banner, c.stored);
        EXPECT_EQ(AdsRemote::Seconds(EnumRemoteVariable::time_refresh_mrec_banner), c.seconds);
    }
}

}  // namespace

/*
 * Checks what the bottom zone shows over time and how it gives way to the centre rectangle,
 * remove-ads and the remote switches. Tests of the rotation set the two times, call ShowBanner and
 * run the clock. The number of ShowMRec calls tells whether a pass ran, which visibility alone
 * cannot show when the rectangle is already up.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "services/ads/testkit/AdZonesTest.h"
#include "services/attribution/AppsFlyerManager.h"

namespace {

class MrecBannerControllerTest : public AdZonesTest {
protected:
    // The network is up and its medium rectangle has loaded.
    void StartWithLoadedMrec() {
        StartMediation();
        Run(1);
        ASSERT_TRUE(ads->IsMrecLoaded());
    }
    // Called before ShowBanner, because the first pass runs inside that call and reads both times
    // at once.
    void Timing(std::int64_t refresh, std::int64_t autoClose) {
        SetRemote(EnumRemoteVariable::time_refresh_mrec_banner, refresh);
        SetRemote(EnumRemoteVariable::time_auto_close_mrec_banner, autoClose);
    }
    // The medium rectangle at the bottom, or the native banner.
    void ExpectMrecAtTheBottom(bool mrec) {
        // The rectangle with its zone and the native overlay with its view are checked as
        // opposites, so a state with both banners up, or with neither, fails.
        EXPECT_EQ(MrecVisible(), mrec);
        EXPECT_EQ(MrecZoneActive(), mrec);
        EXPECT_EQ(OverlayShown(), !mrec);
        EXPECT_EQ(ViewActive(), !mrec);
    }
};

TEST_F(MrecBannerControllerTest, ARefreshShorterThanTheAutoCloseShowsAgainAndEachPassClosesOnItsOwn) {
    StartWithLoadedMrec();
    // Passes come at 0, 4 and 8 seconds, and their closes at 6, 10 and 14. The rectangle is
    // therefore up from 0 to 6, down until 8 and up again until 10.
    Timing(4, 6);
    engine::Time::SetScale(0);  // the rotation runs in real time
    bottom->ShowBanner();
    EXPECT_TRUE(bottom->IsShow());
    EXPECT_EQ(Mrec()->position, engine::MediationBannerPosition::BottomCenter);
    ExpectMrecAtTheBottom(true);
    const int shows = MediationCalls("ShowMRec");

    Run(5);  // t = 5: the second pass showed it again
    ExpectMrecAtTheBottom(true);
    EXPECT_EQ(MediationCalls("ShowMRec"), shows + 1);
    Run(2);  // t = 7: the first pass closed it
    ExpectMrecAtTheBottom(false);
    Run(2);  // t = 9: the third pass
    ExpectMrecAtTheBottom(true);
    Run(2);  // t = 11: the second pass's own close
    ExpectMrecAtTheBottom(false);
    // The rotation shows the rectangle through the network directly, so the ads manager has no
    // centre rectangle on record.
    EXPECT_FALSE(ads->IsMrecShow());
}

TEST_F(MrecBannerControllerTest, WithNoMediumRectangleLoadedEachPassAsksForOneAndKeepsTheNativeBanner) {
    // The mediation is not started here, so no rectangle can load. Passes at 0, 5 and 10 seconds
    // each ask once, which gives one, two and three calls at the times checked.
    Timing(5, 3);
    bottom->ShowBanner();
    EXPECT_EQ(MediationCalls("CreateMRec"), 1);
    ExpectMrecAtTheBottom(false);
    Run(5.5);
    EXPECT_EQ(MediationCalls("CreateMRec"), 2);
    Run(5);
    EXPECT_EQ(MediationCalls("CreateMRec"), 3);
    ExpectMrecAtTheBottom(false);
    EXPECT_FALSE(ads->IsMrecLoaded());
}

TEST_F(MrecBannerControllerTest, ACentreMediumRectangleHidesTheWholeZoneAndStopsTheRotation) {
    StartWithLoadedMrec();
    Timing(4, 2);
    bottom->ShowBanner();
    ExpectMrecAtTheBottom(true);
    centre->Show(true);
    EXPECT_FALSE(bottom->IsShow());
    EXPECT_FALSE(MrecZoneActive());
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(MrecVisible());
    EXPECT_TRUE(Mrec()->hasCustomPosition);
    // Counted after the centre show. The 20 seconds that follow would hold several passes at a
    // refresh of 4, so an unchanged count means the rotation has stopped.
    const int shows = MediationCalls("ShowMRec");
    Run(20);
    EXPECT_EQ(MediationCalls("ShowMRec"), shows);
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(MrecVisible());
}

TEST_F(MrecBannerControllerTest, HidingTheZoneLeavesTheCentreRectangleRecordAlone) {
    StartWithLoadedMrec();
    centre->Show(true);
    ASSERT_TRUE(ads->IsMrecShow());
    // Asked for after the centre rectangle, the small banner turns the zone on again, so the
    // HideBanner that follows has something to hide.
    bottom->ShowSmallBanner();
    bottom->HideBanner();
    EXPECT_FALSE(bottom->IsShow());
    EXPECT_TRUE(ads->IsMrecShow());
    EXPECT_FALSE(OverlayShown());
}

TEST_F(MrecBannerControllerTest, RemoveAdsKeepsTheZoneHidden) {
    StartWithLoadedMrec();
    ads->RemoveAds();
    bottom->ShowBanner();
    EXPECT_FALSE(bottom->IsShow());
    bottom->ShowSmallBanner();
    EXPECT_FALSE(bottom->IsShow());
    Run(40);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(MrecVisible());
}

TEST_F(MrecBannerControllerTest, TheRotationSwitchOfTheUsersGroupDecides) {
    struct Case {
        const char* name;
        bool organicUser, organicSwitch, paidSwitch, rotates;
    };
    // In each case the other group's switch holds the opposite value, so reading the wrong switch
    // gives the wrong result.
    const Case cases[] = {{"organic, on", true, true, false, true},
                          {"organic, off", true, false, true, false},
                          {"paid, on", false, false, true, true},
                          {"paid, off", false, true, false, false}};
    StartWithLoadedMrec();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from a hidden zone. Going from a rotating case to a native one,
        // ShowBanner alone would leave the rectangle up, since that branch does not hide it.
        bottom->HideBanner();
        AppsFlyerManager::SetIsUserOrganic(c.organicUser);
        SetRemote(EnumRemoteVariable::mrec_banner_on_off_user_organic, c.organicSwitch);
        SetRemote(EnumRemoteVariable::mrec_banner_on_off_user_paid, c.paidSwitch);
        bottom->ShowBanner();
        EXPECT_TRUE(bottom->IsShow());
        ExpectMrecAtTheBottom(c.rotates);
    }
}

TEST_F(MrecBannerControllerTest, TheSmallBannerShowsTheNativeBannerAndLetsARunningRotationGoOn) {
    StartWithLoadedMrec();
    // A close time of 10 keeps any close out of the 4.5 seconds run here; the one extra show is
    // the pass at 4, which proves that ShowSmallBanner did not stop the rotation.
    Timing(4, 10);
    bottom->ShowBanner();
    bottom->ShowSmallBanner();
    EXPECT_TRUE(OverlayShown());
    const int shows = MediationCalls("ShowMRec");
    Run(4.5);
    EXPECT_EQ(MediationCalls("ShowMRec"), shows + 1);
}

TEST_F(MrecBannerControllerTest, ThePlaceholderTakesTheRectangleHeightInCanvasUnitsAndSitsOnTheBottom) {
    const auto* rect = engine::SceneObject::Find("NativeBannerRect")->GetComponent<engine::AnchoredTransform>();
    // 687.5 pixels of a 1920-pixel screen on a 2400-unit layer, and the margin.
    EXPECT_FLOAT_EQ(rect->GetRect().height, 687.5f * 2400 / 1920 + 150);
    EXPECT_FLOAT_EQ(rect->AnchorOffset().y, (687.5f * 2400 / 1920 + 150) * 0.5f);
    // The x offset and the width come from the scene and must pass through Start unchanged.
    EXPECT_FLOAT_EQ(rect->AnchorOffset().x, 40);
    EXPECT_FLOAT_EQ(rect->GetRect().width, 1080);
}

TEST_F(MrecBannerControllerTest, TheControllersAreTheFoundationsAdZones) {
    EXPECT_EQ(AdsGate::BottomZone(), bottom);
    EXPECT_EQ(AdsGate::CentreMrec(), centre);
    // The controller hands the centre zone on when it is destroyed, so the null centre below comes
    // from the loader, which goes with the same owner and clears itself.
    engine::Object::DestroyNow(bottom->Owner());
    EXPECT_EQ(AdsGate::BottomZone(), nullptr);
    EXPECT_EQ(AdsGate::CentreMrec(), nullptr);
}

}  // namespace

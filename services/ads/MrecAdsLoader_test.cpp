/*
 * Checks the centre rectangle against blocking and freezing panels, its computed point, marked
 * scene objects and the rating pop-up. The first fixture starts the mediation, so tests can
 * compare the loader's own flag with what the network was told; the second has no ads manager and
 * reads the zones' flags alone.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "services/ads/MrecAdsCheckerGameObject.h"
#include "services/ads/testkit/AdZonesTest.h"
#include "services/rating/testkit/RatePopupTest.h"

namespace {

class MrecAdsLoaderTest : public AdZonesTest {
protected:
    void SetUp() override {
        AdZonesTest::SetUp();
        StartMediation();
        Run(1);
    }
};

TEST_F(MrecAdsLoaderTest, TheRectangleFollowsTheBlockingPanelsAndStaysAsItIsWhileAFreezingPanelShows) {
    panel->Hide();
    EXPECT_TRUE(centre->IsMrecShow());
    EXPECT_TRUE(ads->IsMrecShow());
    EXPECT_TRUE(MrecVisible());
    EXPECT_EQ(Mrec()->position, engine::MediationBannerPosition::BottomCenter);
    EXPECT_FALSE(Mrec()->hasCustomPosition);

    panel->Show();
    EXPECT_FALSE(centre->IsMrecShow());
    EXPECT_FALSE(MrecVisible());

    // The blocking panel goes away under the freezing one, so its hide event changes nothing; the
    // rectangle returns when the freezing panel's own hide event runs the check.
    frozenPanel->Show();
    panel->Hide();
    EXPECT_FALSE(centre->IsMrecShow());
    frozenPanel->Hide();
    EXPECT_TRUE(centre->IsMrecShow());
    panel->Show();
    frozenPanel->Show();
    EXPECT_FALSE(centre->IsMrecShow());
}

TEST_F(MrecAdsLoaderTest, ShowAtTheNewPositionUsesThePointComputedFromTheSafeAreaAndReShowKeepsIt) {
    // (1080 - 825) * 0.5 and (1920 - 687.5) * 0.85 pixels, in points of density 2.75.
    EXPECT_FLOAT_EQ(centre->MrecPosition().x, 127.5f);
    EXPECT_FLOAT_EQ(centre->MrecPosition().y, 1047.625f);
    centre->Show(true);
    EXPECT_TRUE(Mrec()->hasCustomPosition);
    EXPECT_FLOAT_EQ(Mrec()->x, 127.5f / 2.75f);
    EXPECT_FLOAT_EQ(Mrec()->y, 1047.625f / 2.75f);

    centre->Hide();
    // Moves the rectangle to the bottom behind the loader's back, so the custom position seen
    // afterwards can only come from ReShow.
    mediation->UpdateMRecPosition(MrecUnit(), engine::MediationBannerPosition::BottomCenter);
    centre->ReShow();
    EXPECT_TRUE(MrecVisible());
    EXPECT_TRUE(Mrec()->hasCustomPosition);
    EXPECT_FLOAT_EQ(Mrec()->x, 127.5f / 2.75f);
    // Hide cleared the flag and ReShow does not set it, although the rectangle is visible again.
    EXPECT_FALSE(centre->IsMrecShow());
}

TEST_F(MrecAdsLoaderTest, AMarkedObjectComingOrGoingMakesTheRectangleCheckAgain) {
    const nlohmann::json marker = {{"name", "Marker"}, {"active", false}, {"components", {{{"type", "MrecAdsCheckerGameObject"}}}}};
    engine::Documents::LoadScene({{"objects", nlohmann::json::array({marker})}}, *engine::World::Get().ActiveScene(), "marker");
    panel->Hide();
    // Nothing blocks the rectangle now, yet its flag is false, so the next check from whatever
    // source will show it. Activating the marker supplies that check.
    centre->Hide();
    ASSERT_FALSE(centre->IsMrecShow());
    engine::SceneObject* object = nullptr;
    // The marker was loaded inactive, so the search has to include inactive objects.
    for (auto* c : engine::FindAll<MrecAdsCheckerGameObject>(true)) object = c->Owner();
    ASSERT_NE(object, nullptr);
    object->SetActive(true);
    EXPECT_TRUE(centre->IsMrecShow());
}

// The rating pop-up with both ad zones, without an ads manager.
class MrecWhileRatingTest : public RatePopupTest {
protected:
    void SetUp() override {
        RatePopupTest::SetUp();
        LoadPopup();
    }
};

TEST_F(MrecWhileRatingTest, TheRatingPopUpKeepsTheCentreRectangleAwayUntilItHasClosed) {
    ShowAndSettle();
    EXPECT_FALSE(centre->IsMrecShow());
    EXPECT_FALSE(bottom->IsShow());
    // Raised by hand, the two panel events force checks while the pop-up is open; both must come
    // out as not allowed.
    PanelBase::OnEventShow.Invoke();
    PanelBase::OnEventHide.Invoke();
    EXPECT_FALSE(centre->IsMrecShow());
    popup->HidePopup();
    Run(1);
    EXPECT_FALSE(popup->IsShow());
    EXPECT_TRUE(centre->IsMrecShow());
}

}  // namespace

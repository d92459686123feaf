/*
 * Loads a small scene holding the loading screen and the fade curtain, with fake ad services
 * installed in AdsGate. The tests raise the channels or call the manager directly, advance time
 * with Run, and then read the bar, the marker, the curtain colour and the calls the fakes
 * recorded. The fakes are members of the fixture, so changing their fields inside a test steers
 * the code at once.
 */
#include "foundation/scenes/LoadingScreenManager.h"

#include <gtest/gtest.h>

#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/core/AdsGate.h"
#include "foundation/scenes/FadeManager.h"

namespace {

using nlohmann::json;

// The two fields feed the condition that picks the length of the fill.
struct FakeAds : IAdsGate {
    bool canShow = false;
    int starts = 0;
    bool IsCanShowAOA() override { return canShow; }
    int CountOpenGame() override { return starts; }
    void ShowAOA(bool) override {}
};

// Keeps the state and the history apart: both show calls set shown, and only the recorded names
// tell the small banner from the full one.
struct FakeBottom : IBottomAdZone {
    bool shown = false;
    std::vector<std::string> calls;
    bool IsShow() const override { return shown; }
    void HideBanner() override { calls.push_back("hide"), shown = false; }
    void ShowBanner() override { calls.push_back("show"), shown = true; }
    void ShowSmallBanner() override { calls.push_back("small"), shown = true; }
};

// Has its own record, so the sequence of calls on each zone can be checked separately.
struct FakeCentre : ICentreMrec {
    bool shown = false;
    std::vector<std::string> calls;
    bool IsMrecShow() const override { return shown; }
    void Hide() override { calls.push_back("hide"), shown = false; }
    void ReShow() override { calls.push_back("reshow"), shown = true; }
};

class LoadingScreenTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The channel assets are loaded before the scene, because its components refer to them by
        // name.
        engine::Documents::LoadAssets({{"toggle", {{"type", "BoolEventChannelSO"}, {"name", "Toggle"}}},
                                       {"fade", {{"type", "FadeChannelSO"}, {"name", "Fade"}}}});
        // Each ref points to an id in this document: 10 is the loading object, 12 the bar image,
        // 13 the marker's transform and 21 the curtain image. The loading object starts inactive.
        json doc = json::parse(R"({"objects": [
          {"name": "Canvas", "rect": true, "components": [{"type": "engine.ui.Canvas"}], "children": [
            {"name": "Managers", "components": [
              {"type": "LoadingScreenManager", "fields": {"_ToggleLoadingScreen": {"asset": "Toggle"},
                "loadingInterface": {"ref": 10}, "_progressLoading": {"ref": 12}, "_rectMove": {"ref": 13},
                "_rangleMove": [0, 400]}},
              {"type": "FadeManager", "fields": {"_fadeChannelSO": {"asset": "Fade"}, "_imageComponent": {"ref": 21}}}]},
            {"name": "Loading", "id": 10, "active": false, "rect": true, "children": [
              {"name": "Bar", "rect": true, "components": [{"type": "engine.ui.Image", "id": 12}]},
              {"name": "Marker", "rect": true, "transform": {"id": 13}}]},
            {"name": "Curtain", "rect": true, "components": [{"type": "engine.ui.Image", "id": 21}]}]}]})");
        engine::Documents::LoadScene(doc, *engine::World::Get().ActiveScene(), "loading");
        manager = LoadingScreenManager::I();
        // The bar sits under an inactive object, so it is reached by its path from the root
        // transform and not by the global Find.
        bar = engine::SceneObject::Find("Managers")->GetTransform()->Root()->Find("Loading/Bar")->GetComponent<engine::ui::Image>();
        AdsGate::Install(&ads);
        AdsGate::InstallZones(&bottom, &centre);
    }
    // The global Find passes over inactive objects, so a null result means that the screen is
    // hidden, not destroyed.
    bool LoadingShown() { return engine::SceneObject::Find("Loading") != nullptr; }
    engine::ui::Image* Curtain() { return engine::SceneObject::Find("Curtain")->GetComponent<engine::ui::Image>(); }

    LoadingScreenManager* manager = nullptr;
    engine::ui::Image* bar = nullptr;
    FakeAds ads;
    FakeBottom bottom;
    FakeCentre centre;
};

TEST_F(LoadingScreenTest, ToggleFillsTheBarOverSixSecondsWhenTheAppOpenAdMayFollow) {
    struct Case { bool canShow; int starts; float seconds; };
    // Six seconds need both conditions: permission with 2 starts gives 6, permission with 1 start
    // gives 1, and 5 starts without permission give 1.
    for (Case c : {Case{true, 2, 6}, Case{true, 1, 1}, Case{false, 5, 1}}) {
        ads.canShow = c.canShow;
        ads.starts = c.starts;
        auto* toggle = dynamic_cast<BoolEventChannelSO*>(engine::World::Get().FindAsset("Toggle"));
        toggle->RaiseEvent(true);
        EXPECT_TRUE(LoadingShown());
        // Looks at the bar on both sides of the end, at 5.9 and 6.1 seconds for the long fill and
        // at 0.9 and 1.1 for the short one.
        Run(c.seconds - 0.1f);
        EXPECT_LT(bar->FillAmount(), 1.0f) << c.seconds;
        Run(0.2f);
        EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f) << c.seconds;
        toggle->RaiseEvent(false);
        EXPECT_FALSE(LoadingShown());
        EXPECT_TRUE(bottom.calls.empty());  // the toggle leaves the ad zones alone
    }
}

TEST_F(LoadingScreenTest, ToggleMovesTheMarkerFromWhereItStandsToItsEndOverTheFill) {
    auto* marker = dynamic_cast<engine::AnchoredTransform*>(bar->GetTransform()->Parent()->Find("Marker"));
    // An x of 100 differs from the first range entry, 0, so a jump back to that entry would show.
    // The y of 30 must come through unchanged.
    marker->SetAnchorOffset({100, 30});
    ads.canShow = true;
    ads.starts = 2;
    dynamic_cast<BoolEventChannelSO*>(engine::World::Get().FindAsset("Toggle"))->RaiseEvent(true);
    // Three seconds are half of the six-second move; the further 3.05 carry it just past its end.
    Run(3.0f);
    EXPECT_GT(marker->AnchorOffset().x, 100);
    EXPECT_LT(marker->AnchorOffset().x, 400);
    Run(3.05f);
    EXPECT_EQ(marker->AnchorOffset(), engine::Vector2(400, 30));
}

TEST_F(LoadingScreenTest, ToggleOffHidesTheScreenButLetsTheBarFillOn) {
    auto* toggle = dynamic_cast<BoolEventChannelSO*>(engine::World::Get().FindAsset("Toggle"));
    toggle->RaiseEvent(true);
    // The fakes' defaults give a one-second fill. It is watched for 0.3 seconds while shown and
    // 0.75 while hidden, 1.05 in all.
    Run(0.3f);
    float part = bar->FillAmount();
    toggle->RaiseEvent(false);
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(bar->FillAmount(), part);
    Run(0.75f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
}

TEST_F(LoadingScreenTest, ShowAndHideRestoreTheAdZonesAsTheyWere) {
    // First round with both zones showing, where the banner must return in its small form beside
    // the rectangle.
    bottom.shown = centre.shown = true;
    manager->ShowLoading(6);
    EXPECT_EQ(bottom.calls, std::vector<std::string>{"hide"});
    EXPECT_EQ(centre.calls, std::vector<std::string>{"hide"});
    manager->HideLoading();
    EXPECT_EQ(centre.calls.back(), "reshow");
    EXPECT_EQ(bottom.calls.back(), "small");  // only the small banner beside the rectangle

    bottom.calls.clear();
    centre.calls.clear();
    // Second round with the banner alone: the rectangle is still told to hide, but must not be
    // shown again.
    bottom.shown = true;
    centre.shown = false;
    manager->ShowLoading(6);
    manager->HideLoading();
    EXPECT_EQ(bottom.calls, (std::vector<std::string>{"hide", "show"}));  // the full rotation
    EXPECT_EQ(centre.calls, std::vector<std::string>{"hide"});
}

TEST_F(LoadingScreenTest, ForceLoadingDoneFillsTheRestInTheGivenTime) {
    manager->ShowLoading(6);
    // One second into a six-second fill the bar is only partly full. Ending 0.55 seconds after the
    // forced finish shows that the remaining five seconds were cut short.
    Run(1.0f);
    float part = bar->FillAmount();
    EXPECT_GT(part, 0.0f);
    EXPECT_LT(part, 1.0f);
    manager->ForceLoadingDone(0.5f);
    Run(0.55f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
}

TEST_F(LoadingScreenTest, FadeInInterruptingAFadeOutStartsAgainFromClear) {
    auto* fade = dynamic_cast<FadeChannelSO*>(engine::World::Get().FindAsset("Fade"));
    fade->FadeOut(1.0f);
    // Stops halfway through the fade-out, where the curtain is partly transparent, so that the
    // fade-in really interrupts something.
    Run(0.5f);
    EXPECT_GT(Curtain()->GetColor().a, 0.0f);
    EXPECT_LT(Curtain()->GetColor().a, 1.0f);
    fade->FadeIn(1.0f);
    // The reset to clear happens inside the call, before a frame has run. Fading in here means
    // that the curtain itself appears, so it ends in opaque black.
    EXPECT_EQ(Curtain()->GetColor(), engine::Color(0, 0, 0, 0));
    Run(1.05f);
    EXPECT_EQ(Curtain()->GetColor(), engine::Color(0, 0, 0, 1));
}

}  // namespace

/*
 * Exercises the card in a small scene built from JSON: a camera, a canvas with two panels, the
 * click checker and the card itself. Tests move the card by pixel row or world height, step frames
 * so its Update runs, then look at the loaders the network created, the card's views and its
 * colliders. The two panels steer the checker's verdict. Where a test checks a result without
 * stepping a frame first, it shows that an event did the work and not Update.
 */
#include "services/ads/NativeAdsUI.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object/AnchoredTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UISystem.h"
#include "engine/world/ColliderBox.h"
#include "services/ads/NativeClickChecker.h"
#include "services/ads/testkit/AdsSceneTest.h"

namespace {

using engine::MobileAdsNativeView;
using nlohmann::json;

// The unit the card is expected to read from remote config, also used to script a failed load for
// that unit.
constexpr const char* kUnit = "ringlet-dev-native-unit";

// Anchors the rectangle to the middle of its parent's bottom edge, so a vertical offset counts
// pixel rows upwards from there. The argument is a copy, and its id and size are kept.
json Rect(json transform) {
    transform["anchorMin"] = {0.5, 0};
    transform["anchorMax"] = {0.5, 0};
    return transform;
}

// One view of the card with its click area, sized as its rectangle.
json View(const std::string& name, int id, const char* graphic) {
    // The id belongs to the graphic component, not to the scene object, because the card's fields
    // refer to a TextureImage or a Text. Content and Loading carry theirs on the object, as those
    // fields hold scene objects.
    return {{"name", name},
            {"rect", true},
            {"transform", Rect({{"size", {200, 40}}})},
            {"components",
             {{{"type", graphic}, {"id", id}},
              {{"type", "engine.ColliderBox"}, {"fields", {{"size", {200, 40, 1}}}}}}}};
}

// Anchors from corner to corner with size 0 stretch the panel over its whole parent. It starts
// transparent and not interactable, so a test has to call Show first. The id names the PanelBase,
// which is what the checker's lists refer to.
json Panel(const std::string& name, int id, json children) {
    return {{"name", name},
            {"rect", true},
            {"transform", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}},
            {"components",
             {{{"type", "engine.ui.CanvasGroup"}, {"fields", {{"alpha", 0}, {"interactable", false}}}},
              {{"type", "PanelBase"}, {"id", id}}}},
            {"children", std::move(children)}};
}

// A 1080 x 1920 screen seen by the main camera (10 world units high, centred on the origin),
// with a canvas drawn through it. The card stands in the threads panel; the checker allows
// clicks while the threads panel shows and forbids them while the settings panel shows. A
// canvas pixel row p lies at world height -5 + p / 192.
class NativeAdsUITest : public AdsSceneTest {
protected:
    void SetUp() override {
        AdsSceneTest::SetUp();
        // The row formula rests on this height and on the camera's halfHeight of 5: 10 units over
        // 1920 rows make 192 rows per unit. Change one and PlaceAtHeight must change too.
        engine::ui::Screen::SetResolution(1080, 1920);
        json cardDocument = {{"name", "Card"},
                     {"rect", true},
                     {"transform", Rect({{"id", 50}, {"size", {1000, 200}}})},
                     {"components",
                      {{{"type", "NativeAdsUI"},
                        {"id", 51},
                        {"fields",
                         {{"_content", {{"ref", 60}}},
                          {"_loading", {{"ref", 70}}},
                          {"_icon", {{"ref", 61}}},
                          {"_adChoices", {{"ref", 62}}},
                          {"_adHeadline", {{"ref", 63}}},
                          {"_adCallToAction", {{"ref", 64}}},
                          {"_adAdvertiser", {{"ref", 65}}},
                          {"pointCanNotClick", 3}}}}}},
                     {"children",
                      {{{"name", "Content"},
                        {"id", 60},
                        {"rect", true},
                        {"children",
                         {View("Icon", 61, "engine.ui.TextureImage"), View("AdChoices", 62, "engine.ui.TextureImage"),
                          View("Headline", 63, "engine.ui.Text"), View("CallToAction", 64, "engine.ui.Text"),
                          View("Advertiser", 65, "engine.ui.Text")}}},
                       {{"name", "Loading"}, {"id", 70}, {"rect", true}}}}};
        // The camera stands at z -10 and the canvas plane lies 10 in front of it, at z 0. That is
        // why the middle of the screen can coincide with the world origin.
        json objects = json::array({
            {{"name", "Camera"},
             {"tag", "MainView"},
             {"transform", {{"localPosition", {0, 0, -10}}}},
             {"components", {{{"type", "engine.WorldCamera"}, {"id", 1}, {"fields", {{"halfHeight", 5}}}}}}},
            {{"name", "Canvas"},
             {"rect", true},
             {"layer", 5},
             {"components",
              {{{"type", "engine.ui.Canvas"}, {"fields", {{"mode", 1}, {"viewCamera", {{"ref", 1}}}, {"planeDistance", 10}}}}}},
             {"children", {Panel("Threads", 10, {cardDocument}), Panel("Settings", 20, json::array())}}},
            {{"name", "Checker"},
             {"components",
              {{{"type", "NativeClickChecker"},
                {"fields", {{"_panelCanClicks", {{{"ref", 10}}}}, {"_panelCanNotClicks", {{{"ref", 20}}}}}}}}}},
        });
        engine::Documents::LoadScene({{"objects", objects}}, *engine::World::Get().ActiveScene(), "native card");
        auto find = [](const char* name) { return engine::SceneObject::Find(name); };
        card = find("Card")->GetComponent<NativeAdsUI>();
        threads = find("Threads")->GetComponent<PanelBase>();
        settings = find("Settings")->GetComponent<PanelBase>();
        ASSERT_NE(card, nullptr);
        // Row 960 gives -5 + 960 / 192 = 0, so the first frame sees an unplaced card and each test
        // begins with no request made.
        PlaceAtPixelRow(960);  // the centre of the screen: the world origin
        Frame();
    }

    void PlaceAtPixelRow(float row) {
        // The layout runs at once, so the world position is up to date before the next frame's
        // Update reads it.
        dynamic_cast<engine::AnchoredTransform*>(card->GetTransform())->SetAnchorOffset({0, row});
        engine::ui::UISystem::RunLayout();
    }
    // The inverse of the row formula: height 1 becomes (1 + 5) * 192 = row 1152.
    void PlaceAtHeight(float worldHeight) { PlaceAtPixelRow((worldHeight + 5) * 192); }
    // A frame for the card to see where it stands, and one for the network to answer.
    void Settle() {
        Frame();
        Frame();
        Frame();
    }
    // Sums over all loaders, so a second loader and a second load on the same loader would both
    // show up.
    int Loads() const {
        int attempts = 0;
        for (auto& loader : network->NativeLoaders()) attempts += loader->LoadAttempts();
        return attempts;
    }
    std::vector<bool> ClickAreas() const {
        std::vector<bool> open;
        for (const char* name : {"Icon", "AdChoices", "Headline", "CallToAction", "Advertiser"})
            open.push_back(Part(std::string("Content/") + name)->GetComponent<engine::ColliderBox>()->Enabled());
        return open;
    }
    // A part of the card by its path under the card ("Content/Icon"), active or not.
    engine::SceneObject* Part(const std::string& path) const {
        engine::Transform* t = card->GetTransform()->Find(path);
        return t ? t->Owner() : nullptr;
    }
    // Compares all five areas at once: a mixed state is neither AllOpen nor AllClosed, so a single
    // collider left behind fails either check.
    bool AllOpen() const { return ClickAreas() == std::vector<bool>(5, true); }
    bool AllClosed() const { return ClickAreas() == std::vector<bool>(5, false); }
    // Ad clicks are allowed: the threads panel shows alone.
    void AllowClicks() {
        threads->Show();
        // Gives the card an Update with clicks allowed, in which CheckPosition opens the areas if
        // the card stands low enough. A failed ASSERT below ends only this helper, not the calling
        // test.
        Frame();
        ASSERT_TRUE(NativeClickChecker::IsCanClickNative());
    }

    NativeAdsUI* card = nullptr;
    PanelBase* threads = nullptr;
    PanelBase* settings = nullptr;
};

TEST_F(NativeAdsUITest, ACardAtTheOriginWaitsUntilItIsPlacedThenAsksOnceForTheRemoteUnit) {
    Settle();
    EXPECT_FALSE(card->IsRequestAds());
    EXPECT_EQ(Loads(), 0);

    PlaceAtHeight(1);
    Settle();
    EXPECT_TRUE(card->IsRequestAds());
    EXPECT_EQ(card->AdUnitRequest(), kUnit);
    EXPECT_EQ(Loads(), 1);
    ASSERT_EQ(network->NativeLoaders().size(), 1u);
    EXPECT_EQ(network->NativeLoaders()[0]->AdUnitId(), kUnit);

    // Going under the line and up again meets the placement condition a second time. Only
    // isRequestAds, which is never cleared, keeps the count at 1.
    PlaceAtHeight(-3);
    Settle();
    PlaceAtHeight(2);
    Settle();
    EXPECT_EQ(Loads(), 1);
}

TEST_F(NativeAdsUITest, ACardBelowTheLineAsksWhenItIsScrolledUpToIt) {
    // The two heights are rows 698.88 and 702.72, on either side of the line's 700.8.
    PlaceAtHeight(-1.36f);
    Settle();
    EXPECT_FALSE(card->IsRequestAds());
    PlaceAtHeight(-1.34f);
    Settle();
    EXPECT_TRUE(card->IsRequestAds());
    EXPECT_EQ(Loads(), 1);
}

TEST_F(NativeAdsUITest, TheArrivedAdFillsTheViewsInTheNextFrameAndRegistersThem) {
    PlaceAtHeight(1);
    Frame();
    EXPECT_TRUE(Part("Loading")->IsActiveSelf());
    EXPECT_FALSE(Part("Content")->IsActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return card->NativeAd() != nullptr; }, 10));
    // RunUntil stops once the ad is stored, which may be before the card's Update has seen it.
    // This frame lets FillViews run.
    Frame();
    EXPECT_FALSE(Part("Loading")->IsActiveSelf());
    EXPECT_TRUE(Part("Content")->IsActiveSelf());
    auto text = [this](const char* name) { return Part(std::string("Content/") + name)->GetComponent<engine::ui::Text>()->GetText(); };
    EXPECT_EQ(text("Headline"), "Local headline");
    EXPECT_EQ(text("CallToAction"), "Install");
    EXPECT_EQ(text("Advertiser"), "Local advertiser");
    auto* icon = Part("Content/Icon")->GetComponent<engine::ui::TextureImage>();
    ASSERT_NE(icon->GetTexture(), nullptr);
    EXPECT_EQ(icon->GetTexture()->GetName(), "native-icon");
    EXPECT_EQ(icon->GetTexture()->Width(), 128);
    EXPECT_EQ(Part("Content/AdChoices")->GetComponent<engine::ui::TextureImage>()->GetTexture()->GetName(),
              "native-adchoices");
    // Compares scene objects, so two views registered under each other's role would be caught even
    // though all five are registered.
    for (auto [view, name] : {std::pair{MobileAdsNativeView::Icon, "Icon"}, {MobileAdsNativeView::AdChoicesLogo, "AdChoices"},
                              {MobileAdsNativeView::Headline, "Headline"}, {MobileAdsNativeView::CallToAction, "CallToAction"},
                              {MobileAdsNativeView::Advertiser, "Advertiser"}})
        EXPECT_EQ(card->NativeAd()->RegisteredView(view), Part(std::string("Content/") + name)) << name;
}

TEST_F(NativeAdsUITest, AFailedRequestKeepsTheLoadingViewAndIsNotRepeated) {
    // Scripted before the card is placed, because the request goes out in the first Update after
    // that.
    network->ScriptLoad(kUnit, engine::MobileAdsLoadScript::Failed());
    PlaceAtHeight(1);
    Run(120);
    EXPECT_EQ(Loads(), 1);
    EXPECT_TRUE(Part("Loading")->IsActiveSelf());
    EXPECT_FALSE(Part("Content")->IsActiveSelf());
}

// The text in "what" becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct ForbiddenCase {
    const char* what;
    bool remoteOn;
    bool removeAds;
};

class NativeAdsUIForbidden : public NativeAdsUITest, public ::testing::WithParamInterface<ForbiddenCase> {};

// The card has one chance: what forbids ads when it is placed keeps it empty for good.
TEST_P(NativeAdsUIForbidden, AnAdSwitchOffAtPlacementKeepsTheCardEmptyForGood) {
    // Both switches have to be set before the card is placed: Update reads them only in the frame
    // that spends the chance.
    SetRemote(EnumRemoteVariable::native_ad_on_off, GetParam().remoteOn);
    if (GetParam().removeAds) ads->RemoveAds();
    PlaceAtHeight(1);
    Settle();
    // The flag says that the chance is spent, not that a request was sent: it is true here while
    // Loads() stays 0.
    EXPECT_TRUE(card->IsRequestAds());
    // Both obstacles are lifted again, so that nothing but the spent chance can hold back a load.
    SetRemote(EnumRemoteVariable::native_ad_on_off, true);
    ads->ResetRemoveAds();
    PlaceAtHeight(2);
    Run(2);
    EXPECT_EQ(Loads(), 0);
    EXPECT_TRUE(Part("Loading")->IsActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Switches, NativeAdsUIForbidden,
                         ::testing::Values(ForbiddenCase{"RemoteSwitchOff", false, false},
                                           ForbiddenCase{"AdsRemoved", true, true}),
                         [](const auto& point) { return std::string(point.param.what); });

// A card off the scene's canvas: its world height is its transform's, to the last digit.
TEST_F(NativeAdsUITest, TheRequestLineAndTheOriginAreExact) {
    struct Case {
        const char* what;
        engine::Vector3 at;
        bool requests;
    };
    // The first case needs >= in the height test. The origin fails on distance alone, since its
    // height 0 is above the line. An offset of 1e-4 squares to 1e-8, over the 1e-10 limit. The
    // last case is far from the origin but too low.
    for (Case c : {Case{"on the line", {0, NativeAdsUI::kRequestHeight, 0}, true},
                   Case{"a hair below the line", {0, -1.3501f, 0}, false},
                   Case{"at the origin", {0, 0, 0}, false},
                   Case{"a hair off the origin", {0, 0, 1e-4f}, true},
                   Case{"beside the origin, below the line", {3, -2, 0}, false}}) {
        SCOPED_TRACE(c.what);
        auto go = engine::SceneObject::Create("Loose card");
        go->GetTransform()->SetPosition(c.at);
        // Added after the position is set, so the card's first Update already sees the final
        // place. Its view references are all empty, which the card has to tolerate.
        auto* loose = go->AddComponent<NativeAdsUI>();
        Frame();
        EXPECT_EQ(loose->IsRequestAds(), c.requests);
        // Destroyed within the loop so that no earlier card is still updating during the next
        // case.
        engine::Object::DestroyNow(go.Get());
    }
}

TEST_F(NativeAdsUITest, ClickAreasOpenOnlyBelowTheLineWhileTheScreensAllowAndThePanelShows) {
    EXPECT_TRUE(AllClosed());
    PlaceAtHeight(1);
    ASSERT_TRUE(RunUntil([&] { return card->NativeAd() != nullptr; }, 10));
    Frame();
    EXPECT_TRUE(AllClosed());  // the checker has allowed nothing yet

    AllowClicks();
    EXPECT_TRUE(AllOpen());
    EXPECT_TRUE(card->NativeAd()->Click(MobileAdsNativeView::Headline));

    // Row 1536 maps back to exactly 3, so this hits the limit itself, where the areas must already
    // be closed.
    PlaceAtHeight(3);  // at pointCanNotClick
    Frame();
    EXPECT_TRUE(AllClosed());
    EXPECT_FALSE(card->NativeAd()->Click(MobileAdsNativeView::Headline));
    PlaceAtHeight(2.9f);
    Frame();
    EXPECT_TRUE(AllOpen());

    // A forbidding screen over the list closes the areas, and scrolling does not reopen them.
    settings->Show();
    // No frame has passed since Show, so the closing came through the checker's event.
    EXPECT_FALSE(NativeClickChecker::IsCanClickNative());
    EXPECT_TRUE(AllClosed());
    // Passing the limit and coming back would normally reopen the areas, but Update skips
    // CheckPosition while isCanClick is false.
    PlaceAtHeight(4);
    Frame();
    PlaceAtHeight(0.5f);
    Frame();
    EXPECT_TRUE(AllClosed());
    settings->Hide();
    // Reopens without a frame too: the threads panel still shows, so the checker's event is
    // enough.
    EXPECT_TRUE(AllOpen());
}

TEST_F(NativeAdsUITest, HidingTheCardsPanelClosesItsClickAreasAtOnceAndScrollingCannotReopenThem) {
    PlaceAtHeight(1);
    Frame();
    AllowClicks();
    ASSERT_TRUE(AllOpen());
    // The verdict stays (the checker is off): clicks stay allowed, yet the card's own panel goes.
    engine::SceneObject::Find("Checker")->GetComponent<NativeClickChecker>()->SetEnabled(false);
    threads->Hide();
    // With the checker off, the verdict stays true. The areas can only have been closed by the
    // panel's hide event, again without a frame.
    ASSERT_TRUE(card->IsCanClick());
    EXPECT_TRUE(AllClosed());
    // Update now does ask to open the areas, as clicks are allowed and 2 is below 3. The panel
    // check in SetClickStatus refuses.
    PlaceAtHeight(2);
    Frame();
    EXPECT_TRUE(AllClosed());
    EXPECT_FALSE(card->ClickStatus());
}

TEST_F(NativeAdsUITest, ADisabledCardStopsFollowingTheCheckerAndReadsItAgainWhenEnabled) {
    PlaceAtHeight(1);
    Frame();
    // Disabling drops the subscription, so the change made by AllowClicks does not reach the card.
    card->SetEnabled(false);
    AllowClicks();
    EXPECT_FALSE(card->IsCanClick());
    // Enabling reads the verdict and opens the areas at once, so no frame is needed before the
    // checks.
    card->SetEnabled(true);
    EXPECT_TRUE(card->IsCanClick());
    EXPECT_TRUE(AllOpen());
}

}  // namespace

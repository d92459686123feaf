#pragma once
// Test fixture: the ads managers with the medium rectangle set up, the native-banner bridge over
// the Android overlay plug-in, the bottom ad zone and the centre medium rectangle, with one
// plain panel that keeps the centre rectangle away while it shows (shown when a test starts) and
// one that freezes it.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/device/AndroidRuntime.h"
#include "engine/device/AppEnvironment.h"
#include "engine/device/AndroidSystem.h"
#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/ui/Screen.h"
#include "foundation/ui/PanelBase.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MrecAdsLoader.h"
#include "services/ads/MrecBannerController.h"
#include "services/ads/NativeBannerController.h"
#include "services/ads/testkit/AdsSceneTest.h"

class AdZonesTest : public AdsSceneTest {
protected:
    // Ids that join the parts of the scene text: an object or component declares one with id, and
    // fields point to it with ref. They must differ from one another.
    static constexpr int kView = 9002, kZone = 9003, kMrecZone = 9004, kRect = 9005, kLayer = 9006, kPanel = 9007, kFrozenPanel = 9008;

    // Interstitials, rewarded ads and the medium rectangle.
    nlohmann::json AdsManagerFields() const override {
        return {{"_typeAds", 14}, {"_isUseAdmobIntersBackFill", false}, {"_isUseAdmobRewardBackFill", false}};
    }

    // Called from SetUp and not from a constructor, so a derived fixture's override takes effect.
    virtual engine::Platform TestPlatform() const { return engine::Platform::Android; }

    void SetUp() override {
        AdsSceneTest::SetUp();
        // Clears Java state and calls left from earlier, before the new scene makes its own.
        engine::AndroidRuntime::Reset();
        // Must come before LoadZones: the native controller builds its Java objects during
        // creation only if the platform is Android at that moment.
        engine::AppEnvironment::SetPlatform(TestPlatform());
        LoadZones();
    }
    void TearDown() override {
        AdsSceneTest::TearDown();
        // Comes last, so calls made while the scene is taken down do not reach the next test.
        engine::AndroidRuntime::Reset();
    }

    void LoadZones() {
        using nlohmann::json;
        // The view's object and both zones start inactive, so a test begins with nothing shown.
        // The view is a child of the controller's object, which is itself active and can therefore
        // start.
        const json objects = json::array({
            {{"name", "NativeBannerController"},
             {"components",
              {{{"type", "NativeBannerController"},
                {"fields", {{"_nativeAdsBannerView", {{"ref", kView}}}, {"_nativeBannerZone", {{"ref", kZone}}}}}}}},
             {"children",
              {{{"name", "NativeBannerAdView"}, {"active", false}, {"components", {{{"type", "NativeBannerAdView"}, {"id", kView}}}}}}}},
            {{"name", "NativeBannerZone"}, {"id", kZone}, {"active", false}},
            {{"name", "Layer"},
             {"rect", true},
             // Canvas units are not pixels: the layer is taller than the screen.
             {"transform", {{"id", kLayer}, {"size", {1080, 2400}}}},
             {"children",
              {{{"name", "NativeBannerRect"},
                {"rect", true},
                {"transform", {{"id", kRect}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 0}}, {"anchorOffset", {40, 0, 0}}, {"size", {0, 100}}}}},
               {{"name", "MrecBannerZone"}, {"id", kMrecZone}, {"active", false}, {"rect", true}},
               {{"name", "Panel"}, {"rect", true}, {"components", {{{"type", "PanelBase"}, {"id", kPanel}}}}},
               {{"name", "FrozenPanel"}, {"rect", true}, {"components", {{{"type", "PanelBase"}, {"id", kFrozenPanel}}}}}}}},
            {{"name", "AdZones"},
             {"components",
              {{{"type", "MrecBannerController"},
                {"fields",
                 {{"_mrecBannerZone", {{"ref", kMrecZone}}}, {"_nativeBannerRect", {{"ref", kRect}}}, {"_canvasRect", {{"ref", kLayer}}}}}},
               {{"type", "MrecAdsLoader"},
                {"fields", {{"_panelNotShows", {{{"ref", kPanel}}}}, {"_panelNotChecks", {{{"ref", kFrozenPanel}}}}}}}}}},
        });
        engine::Documents::LoadScene({{"objects", objects}}, *engine::World::Get().ActiveScene(), "zones");
        // One frame lets the new components start before the tests use them.
        Frame();
        native = NativeBannerController::I();
        bottom = MrecBannerController::I();
        centre = MrecAdsLoader::I();
        // A failed assertion leaves just this function, but the test framework then skips the test
        // body, so no test runs with a null pointer.
        ASSERT_NE(native, nullptr);
        ASSERT_NE(bottom, nullptr);
        ASSERT_NE(centre, nullptr);
        panel = engine::SceneObject::Find("Panel")->GetComponent<PanelBase>();
        frozenPanel = engine::SceneObject::Find("FrozenPanel")->GetComponent<PanelBase>();
        view = native->NativeAdsBannerView();
        ASSERT_NE(view, nullptr);
        // A screen that uses the bottom zone shows, so the centre rectangle keeps away.
        panel->Show();
        // The loader gets a frame to notice the panel before its state is checked.
        Frame();
        ASSERT_FALSE(centre->IsMrecShow());
    }

    // Declaring the name here hides both base overloads, so each is repeated. The second argument
    // picks the overload; a plain int fits bool and 64-bit equally well and would not compile, so
    // seconds need an explicit std::int64_t.
    void SetRemote(EnumRemoteVariable key, bool on) { AdsSceneTest::SetRemote(key, on); }
    void SetRemote(EnumRemoteVariable key, std::int64_t seconds) { AdsSceneTest::SetRemote(key, seconds); }

    std::string MrecUnit() const { return AdsManager::MrecAdUnitId(); }
    const engine::MediationViewState* Mrec() const { return mediation->View(MrecUnit()); }
    bool MrecVisible() const { return Mrec() && Mrec()->visible; }
    bool OverlayShown() const { return engine::AndroidSystem::NativeAdOverlay().shown; }
    // Reads the object's own flag, the same one that the controller's show and hide set.
    bool ViewActive() const { return view->Owner()->IsActiveSelf(); }
    // Works because Find returns inactive objects as null.
    bool MrecZoneActive() const { return engine::SceneObject::Find("MrecBannerZone") != nullptr; }
    // The visible flags the overlay was sent, in order.
    static std::vector<bool> ZoneViews() {
        std::vector<bool> out;
        // The flag is the second argument of the call. A missing argument or one of another type
        // throws, so a changed call signature fails loudly.
        for (const auto& call : engine::AndroidRuntime::CallsTo("setZoneView")) out.push_back(std::get<bool>(call.args.at(1)));
        return out;
    }
    // A running total, so tests compare it before and after a stretch of time.
    static int Loads() { return engine::AndroidSystem::NativeAdOverlay().loads; }

    NativeBannerController* native = nullptr;
    NativeBannerAdView* view = nullptr;
    MrecBannerController* bottom = nullptr;
    MrecAdsLoader* centre = nullptr;
    PanelBase* panel = nullptr;
    PanelBase* frozenPanel = nullptr;
};

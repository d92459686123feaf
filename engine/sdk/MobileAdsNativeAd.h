#pragma once
#include <array>
#include <memory>
#include <optional>

#include "engine/object/SceneObject.h"
#include "engine/object/Ref.h"
#include "engine/sdk/MobileAdsTypes.h"
#include "engine/sdk/SdkCallLog.h"

namespace engine {

class MobileAdsNativeLoader;

enum class MobileAdsNativeView { Icon, AdChoicesLogo, Headline, CallToAction, Advertiser };

// A native ad of the second network: its assets, and the scene objects the app draws them on.
// Clicks reach the ad only through a registered view whose click area (a box collider of
// engine/world on the view's object) is enabled while the object is active.
class MobileAdsNativeAd {
public:
    MobileAdsNativeAd(std::string adUnitId, MobileAdsNativeAssets assets, std::optional<MobileAdsResponseInfo> info,
                      std::weak_ptr<MobileAdsNativeLoader> loader, std::shared_ptr<SdkCallLog> log);

    const MobileAdsImage& GetIconTexture() const { return _assets.icon; }
    const MobileAdsImage& GetAdChoicesLogoTexture() const { return _assets.adChoicesLogo; }
    const std::string& GetHeadlineText() const { return _assets.headline; }
    const std::string& GetCallToActionText() const { return _assets.callToAction; }
    const std::string& GetAdvertiserText() const { return _assets.advertiser; }
    const std::optional<MobileAdsResponseInfo>& GetResponseInfo() const { return _info; }

    // Each answers whether the object was taken (none is refused).
    bool RegisterIconImage(SceneObject* view) { return Register(MobileAdsNativeView::Icon, view); }
    bool RegisterAdChoicesLogo(SceneObject* view) { return Register(MobileAdsNativeView::AdChoicesLogo, view); }
    bool RegisterHeadlineText(SceneObject* view) { return Register(MobileAdsNativeView::Headline, view); }
    bool RegisterCallToAction(SceneObject* view) { return Register(MobileAdsNativeView::CallToAction, view); }
    bool RegisterAdvertiserText(SceneObject* view) { return Register(MobileAdsNativeView::Advertiser, view); }

    // ---- What a test sees and does ----
    SceneObject* RegisteredView(MobileAdsNativeView part) const { return _views[static_cast<int>(part)].Get(); }
    // The user taps a registered view: the loader's click event follows in the next tick.
    // Answers false (and nothing happens) when that view is not registered, is gone, is inactive
    // or has no enabled box collider.
    bool Click(MobileAdsNativeView part);

private:
    bool Register(MobileAdsNativeView part, SceneObject* view);
    std::string _adUnitId;
    MobileAdsNativeAssets _assets;
    std::optional<MobileAdsResponseInfo> _info;
    std::weak_ptr<MobileAdsNativeLoader> _loader;
    std::shared_ptr<SdkCallLog> _log;
    std::array<Ref<SceneObject>, 5> _views;
};

}  // namespace engine

#pragma once
#include <memory>
#include <string>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"
#include "engine/sdk/MobileAdsNativeAd.h"
#include "engine/sdk/MobileAdsNativeLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextureImage.h"
#include "foundation/ui/PanelBase.h"

// A native ad of the second network drawn as a card of the app's own UI. It asks for its one ad
// only once it stands on screen (off the origin and no lower than kRequestHeight), shows a
// loading view until the ad arrives, then fills its five views. Its click areas, the box
// colliders of those views, are open only while the shown screens allow ad clicks, its panel
// is shown, and it stands below pointCanNotClick. World heights are those of the world camera
// the canvas renders through.
class NativeAdsUI : public engine::Script {
    RINGLET_TYPE(NativeAdsUI, engine::Script)
public:
    // The lowest world height at which a placed card asks for its ad.
    static constexpr float kRequestHeight = -1.35f;

    // The unit the cards ask for: the remote "NATIVE_AD_UNIT_ID" (empty when there is none).
    static std::string GetID();

    bool IsRequestAds() const { return isRequestAds; }
    bool ClickStatus() const { return clickStatus; }
    bool IsCanClick() const { return isCanClick; }
    const std::string& AdUnitRequest() const { return adUnitRequest; }
    const std::shared_ptr<engine::MobileAdsNativeAd>& NativeAd() const { return nativeAd; }
    PanelBase* PanelHolder() const { return _panelHolder.Get(); }
    float PointCanNotClick() const { return pointCanNotClick; }

    // Opens (when everything allows it) or closes the click areas.
    void SetClickStatus(bool value);

protected:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void RequestAds();
    void OnAdLoaded(const std::shared_ptr<engine::MobileAdsNativeAd>& ad);
    void OnChangeNativeClick(bool value);
    void CloseClickAreas() { SetClickStatus(false); }
    void FillViews();
    void CheckPosition(float height);
    void SetColliders(bool enabled);

    // (scene)
    engine::Ref<engine::SceneObject> _content;
    engine::Ref<engine::SceneObject> _loading;
    engine::Ref<engine::ui::TextureImage> _icon;
    engine::Ref<engine::ui::TextureImage> _adChoices;
    engine::Ref<engine::ui::Text> _adHeadline;
    engine::Ref<engine::ui::Text> _adCallToAction;
    engine::Ref<engine::ui::Text> _adAdvertiser;
    float pointCanNotClick = 0;
    bool isDebug = false;

    bool nativeAdLoaded = false;
    std::shared_ptr<engine::MobileAdsNativeAd> nativeAd;
    bool isCanClick = false;
    bool clickStatus = false;
    bool isRequestAds = false;
    std::string adUnitRequest;
    engine::Ref<PanelBase> _panelHolder;
    // Kept while the card lives: the network answers only a loader that is still held.
    std::shared_ptr<engine::MobileAdsNativeLoader> _adLoader;
};

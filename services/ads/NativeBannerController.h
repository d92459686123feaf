#pragma once
#include <string>

#include "engine/device/JavaObject.h"
#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"
#include "services/ads/NativeBannerAdView.h"

// The bridge to the native-banner overlay plug-in: it creates the plug-in object, shows and
// hides the overlay, keeps the view's settings in step with remote configuration, hands the
// attribution's conversion data to the view, and receives the plug-in's ad events (JSON texts,
// through the message channel, addressed to this component's scene object). Plug-in calls are
// made on Android only; elsewhere showing and hiding only switch the scene objects.
class NativeBannerController : public engine::Script {
    RINGLET_TYPE(NativeBannerController, engine::Script)
public:
    static constexpr const char* kPluginClass = "com.example.admoblibrary.NativeAdOverlay";

    // The controller, once created; none before.
    static NativeBannerController* I();

    void ShowNativeBanner();
    void HideNativeBanner();
    // Re-reads the five remote settings into the view and runs its activation check.
    void UpdateNativeBannerSettings();
    // One ad event of the plug-in. A text that cannot be read logs one error and changes nothing.
    void OnAdEvent(const std::string& json);

    NativeBannerAdView* NativeAdsBannerView() const { return _nativeAdsBannerView.Get(); }
    engine::JavaObject& Activity() { return _activity; }
    engine::JavaObject& AdManager() { return _adManager; }
    // Whether plug-in calls are made: on Android, once the plug-in object exists.
    bool HasPlugin() const;

protected:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnConversionData(const std::string& conversionData);
    void OnAdClicked();
    engine::Routine ReopenZoneAfterCapping(double seconds);

    engine::Ref<NativeBannerAdView> _nativeAdsBannerView;
    engine::Ref<engine::SceneObject> _nativeBannerZone;
    engine::JavaObject _activity;
    engine::JavaObject _adManager;
};

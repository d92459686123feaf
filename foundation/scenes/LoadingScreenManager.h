#pragma once
#include <array>

#include "engine/ui/Image.h"
#include "foundation/core/Singleton.h"
#include "foundation/events/EventChannels.h"

// The loading screen with its filling bar and moving marker: switched by the scene loader's
// channel, or driven directly by the app-open sequence on return to the app, which hides the ad
// zones while it shows and restores them afterwards.
class LoadingScreenManager : public Singleton<LoadingScreenManager> {
    RINGLET_TYPE(LoadingScreenManager, Singleton<LoadingScreenManager>)
public:
    void ToggleLoadingScreen(bool state);
    void ShowLoading(float timeLoading);
    void ForceLoadingDone(float timeLoading);
    void HideLoading();
    void ReShowAds();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FillBar(float from, float duration);

    engine::Ref<BoolEventChannelSO> _ToggleLoadingScreen;
    engine::Ref<engine::SceneObject> loadingInterface;
    engine::Ref<engine::ui::Image> _progressLoading;
    engine::Ref<engine::AnchoredTransform> _rectMove;
    std::array<float, 2> _rangleMove{0, 0};
    bool _isMrecShow = false;
    bool _isBannerShow = false;
};

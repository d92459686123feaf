#pragma once
#include <vector>

#include "engine/core/Vector.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "foundation/core/AdsGate.h"
#include "foundation/core/Singleton.h"
#include "foundation/ui/PanelBase.h"

// The centre medium rectangle: shown by the mini-games' result sub-panels at a point computed
// from the screen, and otherwise shown at the bottom centre or hidden by which panels and marked
// scene objects are visible, checked again whenever a panel shows or hides, the rating pop-up
// closes or a marked object comes or goes. The ads manager applies its own switch and
// remove-ads rules to what this asks.
class MrecAdsLoader : public Singleton<MrecAdsLoader>, public ICentreMrec {
    RINGLET_TYPE(MrecAdsLoader, Singleton<MrecAdsLoader>)
public:
    void Show(bool isNewPos);
    void Hide() override;
    // Shows again where the last Show put it, leaving IsMrecShow as it is.
    void ReShow() override;
    bool IsMrecShow() const override { return _isMrecShow; }
    // The computed point, in screen pixels.
    engine::Vector2 MrecPosition() const { return _mrecPosition; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    // The single instance is the foundation's centre zone.
    void OnRegisterInstance() override;
    void OnDestroyInstance() override;

private:
    void CheckShowHide();
    static bool AnyShown(const std::vector<engine::Ref<PanelBase>>& panels);

    std::vector<engine::Ref<PanelBase>> _panelNotShows;
    std::vector<engine::Ref<PanelBase>> _panelNotChecks;
    std::vector<engine::Ref<engine::SceneObject>> _goNotShows;
    engine::Vector2 _mrecPosition;
    bool _isNewPos = false;
    bool _isMrecShow = false;
};

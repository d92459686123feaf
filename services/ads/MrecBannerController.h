#pragma once
#include "engine/loop/Routine.h"
#include "engine/object/AnchoredTransform.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"
#include "foundation/core/AdsGate.h"

// The bottom ad zone: the native banner alone, or a rotation in which the mediation medium
// rectangle stands at the bottom centre for the auto-close time in every refresh interval and
// the native banner stands in otherwise. A centre medium rectangle always wins: when one shows,
// the whole zone hides. Nothing shows once remove-ads is on.
class MrecBannerController : public engine::Script, public IBottomAdZone {
    RINGLET_TYPE(MrecBannerController, engine::Script)
public:
    // The controller, once created; none before.
    static MrecBannerController* I();

    // The zone with its rotation, or the native banner alone while the user's rotation switch
    // is off.
    void ShowBanner() override;
    // The native banner only; a rotation that runs goes on.
    void ShowSmallBanner() override;
    void HideBanner() override;
    // Whether a screen has asked for the zone.
    bool IsShow() const override { return _isShow; }

protected:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine Rotation();
    engine::Routine AutoClose();
    void CloseMrecBanner();
    void OnShowMREC();

    engine::Ref<engine::SceneObject> _mrecBannerZone;
    engine::Ref<engine::AnchoredTransform> _nativeBannerRect;
    engine::Ref<engine::AnchoredTransform> _canvasRect;
    bool _isShow = false;
};

#pragma once
#include "engine/object/Script.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/DesignerEvent.h"

// A pop-up that switches its own scene object: on at once when shown, off a delay after it is
// hidden. The delay runs on real time, so a pop-up over a paused game (time scale 0) still goes.
// Showing it again within the delay keeps it on.
class PopupBase : public engine::Script {
    RINGLET_TYPE(PopupBase, engine::Script)
public:
    virtual void Show();
    virtual void Hide();

protected:
    void OnDestroy() override;

    engine::ui::DesignerEvent<> _onShow;
    engine::ui::DesignerEvent<> _onHide;
    float _timeDelayHide = 0;
    engine::TweenHandle _tweenDelaySetActiveFalse;
};

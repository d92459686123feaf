#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/object/Script.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DesignerEvent.h"
#include "foundation/ui/IShowHide.h"
#include "foundation/ui/UIElementAnim.h"

// Base of every screen. A panel never switches its scene object: it shows at once (canvas
// group on, canvases on) and hides after its element animations, staying visible and
// interactable while they run out. Screens override Show and Hide and call the base.
//
// Its timers run on game time, so the callbacks wait while the time scale is 0. A hide that
// completes after a later show leaves the panel shown: only a panel still counted as hidden is
// taken away.
class PanelBase : public engine::Script, public IShowHide {
    RINGLET_TYPE(PanelBase, engine::Script)
public:
    // Shows the panel; callBack runs once its longest element animation is over (on a later
    // tween update even when there are none).
    void Show(Callback callBack = {}) override;
    // Hides the panel over the longer of its longest element animation and its hide delay;
    // a hidden panel is hidden again, raising every hide event once more.
    void Hide(Callback callBack = {}) override;

    bool IsShow() const { return _isShow; }

    // Designer buttons: fetch the parts again and show or hide without a callback.
    void Show_Editor();
    void Hide_Editor();

    // Raised by every panel's show and hide, at the call.
    static engine::Event<void()> OnEventShow;
    static engine::Event<void()> OnEventHide;
    // Raised by this panel's hide, at the call.
    engine::Event<void()> OnHideAction;

protected:
    void OnCreate() override;

    std::vector<engine::Ref<UIElementAnim>> _uiAnimElements;
    engine::ui::DesignerEvent<> _onShow;
    engine::ui::DesignerEvent<> _onHide;
    float _timeDelayHide = 0;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    std::vector<engine::Ref<engine::ui::Canvas>> _canvases;

private:
    void FetchParts();
    void SetVisible(bool visible);

    bool _isShow = false;
};

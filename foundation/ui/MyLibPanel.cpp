/*
 * Keeps a panel's flags, canvas and canvas group in step. Show and Hide check for a repeat, leave
 * the change to the overridable OnShow and OnHide, and then raise the designer event.
 */
#include "foundation/ui/MyLibPanel.h"

namespace MyLib {

RINGLET_DEFINE_TYPE(Panel, "MyLib.Panel") {
    type.Field("_onShow", &Panel::_onShow).Field("_onHide", &Panel::_onHide);
    type.Field("_isShow", &Panel::_isShow).Field("_isHide", &Panel::_isHide);
    type.Method("Show_Editor", &Panel::Show_Editor).Method("Hide_Editor", &Panel::Hide_Editor);
}

void Panel::Show(Action callBack) {
    // A repeated call also drops its callback without calling it.
    if (_isShow) return;
    OnShow(std::move(callBack));
    // Raised after the callback has run: if that callback hides the panel, _onHide is raised
    // before _onShow.
    _onShow.Invoke();
}

void Panel::Hide(Action callBack) {
    if (_isHide) return;
    OnHide(std::move(callBack));
    _onHide.Invoke();
}

void Panel::OnShow(Action callBack) {
    _isShow = true;
    _isHide = false;
    SetVisible(true);
    if (callBack) callBack();
}

void Panel::OnHide(Action callBack) {
    _isShow = false;
    _isHide = true;
    SetVisible(false);
    if (callBack) callBack();
}

void Panel::Show_Editor() { OnShow(); }
void Panel::Hide_Editor() { OnHide(); }

void Panel::Reset() {
    MyBehaviour::Reset();
    const engine::ui::Canvas* canvas = _canvas();
    // A panel without a canvas counts as hidden.
    _isShow = canvas && canvas->Enabled();
    _isHide = !_isShow;
}

void Panel::SetVisible(bool visible) {
    if (auto* canvas = _canvas()) canvas->SetEnabled(visible);
    if (auto* group = _canvasGroup()) group->SetAlpha(visible ? 1.0f : 0.0f);
}

}  // namespace MyLib

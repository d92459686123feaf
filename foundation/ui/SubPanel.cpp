/*
 * Switches a child object on and off and keeps the state in two flags. Show and Hide test their
 * own flag, leave the switching and the callback to OnShow and OnHide, then raise their event; the
 * editor buttons call those two directly and so pass the guard by. Reset settles which child is
 * used and sets the flags to match it.
 */
#include "foundation/ui/SubPanel.h"

#include "engine/object/AnchoredTransform.h"

RINGLET_DEFINE_TYPE(SubPanel, "SubPanel") {
    type.Field("_onShow", &SubPanel::_onShow);
    type.Field("_onHide", &SubPanel::_onHide);
    type.Field("_isShow", &SubPanel::_isShow);
    type.Field("_isHide", &SubPanel::_isHide);
    type.Field("_sfxShow", &SubPanel::_sfxShow);
    type.Field("_panel", &SubPanel::_panel);
    type.Method("Show_Editor", &SubPanel::Show_Editor);
    type.Method("Hide_Editor", &SubPanel::Hide_Editor);
}

bool SubPanel::IsShow() const { return _panel && _panel->IsActiveInTree(); }

void SubPanel::Show(Callback callBack) {
    // Tests its own flag rather than the opposite one: both can be stored false, and then the
    // first call of either kind goes through.
    if (_isShow) return;
    OnShow([callBack = std::move(callBack)] {
        if (callBack) callBack();
    });
    _onShow.Invoke();
    PlaySoundShow();
}

void SubPanel::OnShow(Callback callBack) {
    // Flags and child change before the callback, so the callback already finds the new state.
    _isShow = true;
    _isHide = false;
    if (_panel) _panel->SetActive(true);
    if (callBack) callBack();
}

void SubPanel::Hide(Callback callBack) {
    if (_isHide) return;
    OnHide([callBack = std::move(callBack)] {
        if (callBack) callBack();
    });
    _onHide.Invoke();
}

void SubPanel::OnHide(Callback callBack) {
    _isShow = false;
    _isHide = true;
    if (_panel) _panel->SetActive(false);
    if (callBack) callBack();
}

void SubPanel::PlaySoundShow() {
    if (_sfxShow) _sfxShow->PlaySound();
}

void SubPanel::Show_Editor() { OnShow(); }
void SubPanel::Hide_Editor() { OnHide(); }

void SubPanel::Reset() {
    MyBehaviour::Reset();
    // Without children a new panel replaces whatever _panel held; with children, a reference
    // already set is kept.
    if (GetTransform()->ChildCount() == 0)
        _panel = CreatePanel();
    else if (!_panel)
        _panel = GetTransform()->GetChild(0)->Owner();
    // Leaves exactly one flag true, so a repeat of the current state is ignored and the opposite
    // call goes through.
    _isShow = _panel && _panel->IsActiveInTree();
    _isHide = !_isShow;
}

engine::SceneObject* SubPanel::CreatePanel() {
    // Under a user-interface object the child is one too, so it can be laid out.
    bool ui = dynamic_cast<engine::AnchoredTransform*>(GetTransform()) != nullptr;
    engine::SceneObject* panel =
        (ui ? engine::SceneObject::CreateUI("Panel", GetTransform()) : engine::SceneObject::Create("Panel", GetTransform())).Get();
    panel->SetActive(true);
    return panel;
}

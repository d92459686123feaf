/*
 * Slides an element between two authored anchor offsets with a tween. Show and Hide pass their end
 * points to MoveBetween, which builds the tween and gives it to Replace to take over from the one
 * before. The shown flag changes when a move begins, not when it arrives.
 */
#include "foundation/ui/UIMove.h"

#include "engine/tween/Tween.h"

RINGLET_DEFINE_TYPE(UIMove, "UIMove") {
    type.Field("_hidePos", &UIMove::_hidePos);
    type.Field("_showPos", &UIMove::_showPos);
    type.Field("_ease", &UIMove::_ease);
}

void UIMove::OnCreate() { m_curTrf = dynamic_cast<engine::AnchoredTransform*>(GetTransform()); }

void UIMove::Show() {
    if (!IsActiveElement()) return;
    MoveBetween(_hidePos, _showPos, Duration());
    _isShow = true;
}

void UIMove::Hide() { Hide(Duration()); }

void UIMove::Hide(float duration) {
    if (!IsActiveElement()) return;
    MoveBetween(_showPos, _hidePos, duration);
    _isShow = false;
}

void UIMove::HideImmediate() {
    if (!IsActiveElement()) return;
    // The running move has to die first, or its next update would write over the hidden offset set
    // here.
    m_tweener.Kill();
    if (m_curTrf) m_curTrf->SetAnchorOffset3(_hidePos);
    _isShow = false;
}

void UIMove::MoveBetween(engine::Vector3 from, engine::Vector3 to, float duration) {
    engine::AnchoredTransform* rect = m_curTrf.Get();
    if (!rect) return;
    // Bound to the transform, so destroying the element (or its object) stops the move.
    engine::TweenHandle move = engine::Tween::To(
        rect, [rect] { return rect->AnchorOffset3(); }, [rect](engine::Vector3 p) { rect->SetAnchorOffset3(p); },
        to, duration);
    // The tween would otherwise start from what the getter reads; ChangeValues puts `from` in its
    // place.
    move.SetEase(_ease).ChangeValues(from, to);
    Replace(move);
}

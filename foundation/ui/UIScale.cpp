/*
 * Tweens an element's local scale between two authored values. Despite their names, _hidePos and
 * _showPos hold scales here. Show and Hide differ only in the order they pass them to
 * ScaleBetween, whose tween goes to Replace.
 */
#include "foundation/ui/UIScale.h"

#include "engine/tween/TweenShortcuts.h"

RINGLET_DEFINE_TYPE(UIScale, "UIScale") {
    type.Field("_hidePos", &UIScale::_hidePos);
    type.Field("_showPos", &UIScale::_showPos);
    type.Field("_ease", &UIScale::_ease);
}

void UIScale::OnCreate() { m_curTrf = GetTransform(); }

void UIScale::Show() {
    if (IsActiveElement()) ScaleBetween(_hidePos, _showPos);
}

void UIScale::Hide() {
    if (IsActiveElement()) ScaleBetween(_showPos, _hidePos);
}

void UIScale::ScaleBetween(engine::Vector3 from, engine::Vector3 to) {
    engine::Transform* t = m_curTrf.Get();
    if (!t) return;
    engine::TweenHandle scale = engine::Tween::LocalScale(t, to, Duration());
    scale.SetEase(_ease).ChangeValues(from, to);
    Replace(scale);
}

/*
 * Holds the settings a group applies to its branch and tells the widgets below to refresh when
 * their interactable state may have changed.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Math.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(CanvasGroup, "engine.ui.CanvasGroup") {
    type.Field("alpha", &CanvasGroup::_alpha);
    type.Field("interactable", &CanvasGroup::_interactable);
    type.Field("blocksTouches", &CanvasGroup::_blocksTouches);
    type.Field("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
}

// Values outside 0 to 1 are clamped, and widgets are not notified.
void CanvasGroup::SetAlpha(float value) { _alpha = Math::Clamp01(value); }

void CanvasGroup::SetInteractable(bool value) {
    // An unchanged value skips the walk over the whole branch.
    if (_interactable == value) return;
    _interactable = value;
    NotifySelectables();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (_ignoreParentGroups == value) return;
    _ignoreParentGroups = value;
    NotifySelectables();
}

// Switching the group on or off changes whether its lock counts, so widgets refresh both times.
void CanvasGroup::OnEnable() { NotifySelectables(); }
void CanvasGroup::OnDisable() { NotifySelectables(); }

// Buttons below show their disabled look as soon as a group locks them.
void CanvasGroup::NotifySelectables() {
    if (!Owner()) return;
    for (auto* s : Owner()->FindAllInChildren<Widget>(true)) s->RefreshState();
}

}  // namespace engine::ui

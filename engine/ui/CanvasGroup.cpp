#include "engine/ui/CanvasGroup.h"

#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(CanvasGroup, "engine.ui.CanvasGroup") {
    type.Field("m_Alpha", &CanvasGroup::_alpha);
    type.Field("m_Interactable", &CanvasGroup::_interactable);
    type.Field("m_BlocksRaycasts", &CanvasGroup::_blocksRaycasts);
    type.Field("m_IgnoreParentGroups", &CanvasGroup::_ignoreParentGroups);
}

void CanvasGroup::alpha(float value) { _alpha = Mathf::Clamp01(value); }

void CanvasGroup::interactable(bool value) {
    if (_interactable == value) return;
    _interactable = value;
    NotifySelectables();
}

void CanvasGroup::ignoreParentGroups(bool value) {
    if (_ignoreParentGroups == value) return;
    _ignoreParentGroups = value;
    NotifySelectables();
}

void CanvasGroup::OnEnable() { NotifySelectables(); }
void CanvasGroup::OnDisable() { NotifySelectables(); }

// Buttons below show their disabled look as soon as a group locks them.
void CanvasGroup::NotifySelectables() {
    if (!gameObject()) return;
    for (auto* s : gameObject()->GetComponentsInChildren<Selectable>(true)) s->RefreshState();
}

}  // namespace engine::ui

/*
 * Gives animated elements their shared ground: the stored duration, the end of tweens with the
 * element, the activity check and the swap of tweens.
 */
#include "foundation/ui/UIElementAnim.h"

#include "engine/object/SceneObject.h"
#include "engine/tween/Tween.h"

RINGLET_DEFINE_TYPE(UIElementAnim, "UIElementAnim") {
    type.Field("m_duration", &UIElementAnim::m_duration);
}

void UIElementAnim::OnDestroy() { engine::Tween::Kill(GetTransform()); }

bool UIElementAnim::IsActiveElement() const {
    const engine::SceneObject* go = Owner();
    return go && go->IsActiveSelf() && go->IsActiveInTree();
}

void UIElementAnim::Replace(const engine::TweenHandle& tween) {
    // Killing comes first, because the assignment overwrites the handle to the old tween.
    m_tweener.Kill();
    m_tweener = tween;
}

#include "foundation/ui/UIElementAnim.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"

RINGLET_DEFINE_TYPE(UIElementAnim, "UIElementAnim") {
    type.Field("m_duration", &UIElementAnim::m_duration);
}

void UIElementAnim::OnDestroy() { engine::Tween::Kill(transform()); }

bool UIElementAnim::IsActiveElement() const {
    const engine::GameObject* go = gameObject();
    return go && go->activeSelf() && go->activeInHierarchy();
}

void UIElementAnim::Replace(const engine::Tweener& tween) {
    m_tweener.Kill();
    m_tweener = tween;
}

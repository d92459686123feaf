#pragma once
#include "engine/object/LifecycleComponent.h"

namespace engine::ui {

// Fades, locks and lets touches through a whole branch at once. The groups on an object's path
// combine (alpha multiplies, interactable and blocksRaycasts must all hold) up to the first group
// that ignores its parents. A disabled group has no effect.
class CanvasGroup : public LifecycleComponent {
    RINGLET_TYPE(CanvasGroup, LifecycleComponent)
public:
    float GetAlpha() const { return _alpha; }
    void SetAlpha(float value);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    bool BlocksTouches() const { return _blocksTouches; }
    void SetBlocksTouches(bool value) { _blocksTouches = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void NotifySelectables();
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksTouches = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine::ui

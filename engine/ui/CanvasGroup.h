#pragma once
#include "engine/object/Behaviour.h"

namespace engine::ui {

// Fades, locks and lets touches through a whole branch at once. The groups on an object's path
// combine (alpha multiplies, interactable and blocksRaycasts must all hold) up to the first group
// that ignores its parents. A disabled group has no effect.
class CanvasGroup : public Behaviour {
    RINGLET_TYPE(CanvasGroup, Behaviour)
public:
    float alpha() const { return _alpha; }
    void alpha(float value);
    bool interactable() const { return _interactable; }
    void interactable(bool value);
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void blocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void ignoreParentGroups(bool value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void NotifySelectables();
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine::ui

#pragma once
#include "engine/core/Event.h"
#include "engine/object/Script.h"

// Marks a scene object whose coming and going must make the centre medium rectangle check again.
class MrecAdsCheckerGameObject : public engine::Script {
    RINGLET_TYPE(MrecAdsCheckerGameObject, engine::Script)
public:
    static engine::Event<void()> OnShowHide;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

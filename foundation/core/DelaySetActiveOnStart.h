#pragma once
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"

// Activates another object a while after its own first start.
class DelaySetActiveOnStart : public engine::Script {
    RINGLET_TYPE(DelaySetActiveOnStart, engine::Script)
public:
    void DelaySetActive();

protected:
    void Start() override;

private:
    engine::Ref<engine::SceneObject> _go;
    float _delay = 0;
};

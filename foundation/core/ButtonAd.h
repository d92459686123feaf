#pragma once
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "foundation/core/MyBehaviour.h"

// Holds a button's ad icon and its effect object for the scene; it has no behaviour of its own.
class ButtonAd : public MyBehaviour {
    RINGLET_TYPE(ButtonAd, MyBehaviour)
private:
    engine::Ref<engine::SceneObject> _iconAd;
    engine::Ref<engine::SceneObject> _vfx;
};

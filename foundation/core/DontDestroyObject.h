#pragma once
#include "engine/object/Script.h"

// Keeps its own object alive across scene loads, from the object's creation on.
class DontDestroyObject : public engine::Script {
    RINGLET_TYPE(DontDestroyObject, engine::Script)
protected:
    void OnCreate() override;
};

#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"

// At its first start activates one object of a list picked at random; the others stay as they are.
class SetActiveRandomOnStart : public engine::Script {
    RINGLET_TYPE(SetActiveRandomOnStart, engine::Script)

protected:
    void Start() override;

private:
    std::vector<engine::Ref<engine::SceneObject>> _gameObjects;
};

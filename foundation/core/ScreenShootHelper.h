#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"
#include "engine/world/WorldCamera.h"

// A stand for making avatar pictures from a camera; it makes none yet.
class ScreenShootHelper : public engine::Script {
    RINGLET_TYPE(ScreenShootHelper, engine::Script)
public:
    void GenAvatarFromRT(engine::WorldCamera* cam, int width, int height);
    void Test();

private:
    std::string _path;
    engine::Ref<engine::SceneObject> _obj;
};

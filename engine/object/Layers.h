#pragma once
#include <string>

namespace engine {

// The names of the object layers (SceneObject::Layer). The project's table is fixed: layer 0
// is "Default" and layer 5 "UI", where user-interface objects live.
class Layers {
public:
    Layers() = delete;
    // The layer of that name, or -1 when no layer has it.
    static int ByName(const std::string& name);
    // The name of a layer, or an empty text for a layer without one.
    static std::string NameOf(int layer);
};

}  // namespace engine

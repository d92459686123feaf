#pragma once
#include <string>

namespace engine {

// The names of the 32 object layers (SceneObject::Layer). Layer 0 is "Default" and layer 5,
// where user interfaces live, is "UI"; a project names the others it uses.
class LayerTable {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kUI = 5;

    // Empty for an unnamed or impossible layer.
    static std::string NameOf(int layer);
    // -1 for a name no layer has.
    static int IndexOf(const std::string& name);
    // Throws std::invalid_argument for a layer outside 0..31, a built-in layer, or a name
    // another layer has.
    static void SetName(int layer, const std::string& name);
    static void Reset();
};

}  // namespace engine

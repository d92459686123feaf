/*
 * Looks layers up by name or number in one constant table, so an entry added there serves both
 * directions; names are compared exactly.
 */
#include "engine/object/Layers.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<int, const char*>, 2> kLayers{{{0, "Default"}, {5, "UI"}}};

}  // namespace

int Layers::ByName(const std::string& name) {
    for (const auto& [layer, layerName] : kLayers)
        if (name == layerName) return layer;
    return -1;
}

std::string Layers::NameOf(int layer) {
    for (const auto& [index, layerName] : kLayers)
        if (index == layer) return layerName;
    return {};
}

}  // namespace engine

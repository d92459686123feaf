/*
 * Maps a fixed number of layer indexes to names and back. The table starts with two built-in names
 * and the rest empty; lookups are lenient, while SetName throws before it changes anything.
 */
#include "engine/world/LayerTable.h"

#include <array>
#include <stdexcept>

#include "engine/core/StaticReset.h"

namespace engine {
namespace {

std::array<std::string, LayerTable::kCount> BuiltIn() {
    std::array<std::string, LayerTable::kCount> names;
    names[LayerTable::kDefault] = "Default";
    names[LayerTable::kUI] = "UI";
    return names;
}

std::array<std::string, LayerTable::kCount>& S() {
    static std::array<std::string, LayerTable::kCount> names = BuiltIn();
    static const bool registered = (StaticReset::Register([] { LayerTable::Reset(); }), true);
    (void)registered;
    return names;
}

}  // namespace

std::string LayerTable::NameOf(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return S()[static_cast<std::size_t>(layer)];
}

int LayerTable::IndexOf(const std::string& name) {
    // An empty name marks an unnamed layer, so searching for it would return the first of those.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (S()[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

void LayerTable::SetName(int layer, const std::string& name) {
    if (layer < 0 || layer >= kCount) throw std::invalid_argument("There is no layer " + std::to_string(layer));
    if (layer == kDefault || layer == kUI)
        throw std::invalid_argument("Layer " + std::to_string(layer) + " keeps its built-in name");
    int holder = IndexOf(name);
    // Giving a layer the name it already has is allowed. An empty name finds no holder, so it can
    // clear several layers.
    if (holder >= 0 && holder != layer)
        throw std::invalid_argument("Layer " + std::to_string(holder) + " is already named " + name);
    S()[static_cast<std::size_t>(layer)] = name;
}

void LayerTable::Reset() { S() = BuiltIn(); }

}  // namespace engine

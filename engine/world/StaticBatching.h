#pragma once
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/world/MeshDrawer.h"

namespace engine {

// Static batching: the mesh drawers under a root are marked as drawn together, for good.
// Headless there is no draw call to save, so each call is recorded for tests to read.
class StaticBatching {
public:
    struct Record {
        Ref<SceneObject> root;
        std::vector<Ref<MeshDrawer>> drawers;  // the ones taken in, in hierarchy order
        std::int64_t frame = 0;
    };

    // Takes in the enabled mesh drawers with a mesh on active objects under `root`, itself
    // included. A missing root throws std::invalid_argument.
    static void Combine(SceneObject* root);
    static const std::vector<Record>& Records();
    static void Reset();
};

}  // namespace engine

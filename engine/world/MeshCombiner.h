#pragma once
#include <vector>

#include "engine/world/CombinePart.h"
#include "engine/world/MeshData.h"

namespace engine {

// Joins parts into one mesh. Each part brings every vertex of its mesh (moved by its placement
// when placements apply) with its texture coordinates, zeros where its mesh has none, and the
// triangles of its one sub-mesh. Merged, all triangles form a single sub-mesh; otherwise part i
// becomes sub-mesh i. No parts give an empty mesh without sub-meshes.
class MeshCombiner {
public:
    // Throws std::invalid_argument for a part without a mesh or with a sub-mesh its mesh lacks.
    static MeshData Combine(const std::vector<CombinePart>& parts, bool mergeSubMeshes, bool applyPlacements);
};

}  // namespace engine

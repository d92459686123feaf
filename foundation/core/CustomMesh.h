#pragma once
#include <functional>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/object/SceneObject.h"
#include "engine/world/MeshData.h"
#include "engine/world/MeshDrawer.h"
#include "engine/world/MeshSource.h"

namespace MyLib::Utility {

// Combines given meshes into one object's mesh, one sub-mesh per material name (see
// MaterialGroupCombine), and compares meshes and their parts.
class CustomMesh {
public:
    // Two positions are the same within this squared distance (0.00001 squared, in float).
    static constexpr float kSameSquaredDistance = 9.99999944e-11f;

    // Combines the meshes of `meshFilters` into the mesh source and drawer of `gameObject` and
    // answers the drawer; the sources stay as they are. `callbacks` runs at the end. An empty
    // list changes nothing and answers the drawer `gameObject` has, if any.
    static engine::MeshDrawer* MeshCombine(engine::SceneObject* gameObject, const std::vector<engine::MeshSource*>& meshFilters,
                                           const std::function<void()>& callbacks = {});

    // Same vertex count, and every vertex within kSameSquaredDistance of the one at its index.
    static bool CompareVertices(const engine::MeshData& mesh1, const engine::MeshData& mesh2);
    // Same length and equal at every position.
    static bool CompareTriangles(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b);
    // Same length, and every value of `a` found somewhere in `b`, order and repeats aside.
    static bool CompareUV(const std::vector<engine::Vector2>& a, const std::vector<engine::Vector2>& b);
    static bool CompareBounds(engine::Vector3 a, engine::Vector3 b);
};

}  // namespace MyLib::Utility

/*
 * Hands the combining to MaterialGroupCombine and runs the caller's callback after it, and
 * compares meshes part by part. CompareVertices goes index by index through CompareBounds, so the
 * same shape with its vertices in another order is not equal.
 */
#include "foundation/core/CustomMesh.h"

#include <algorithm>

#include "foundation/core/MaterialGroupCombine.h"

namespace MyLib::Utility {

engine::MeshDrawer* CustomMesh::MeshCombine(engine::SceneObject* gameObject, const std::vector<engine::MeshSource*>& meshFilters,
                                            const std::function<void()>& callbacks) {
    auto outcome = MaterialGroupCombine::Combine(gameObject, meshFilters, "CustomMesh.MeshCombine");
    // Calling an empty std::function throws, hence the test. The outcome of the combine is not
    // looked at, so the callback also runs after an empty list.
    if (callbacks) callbacks();
    return outcome.drawer;
}

bool CustomMesh::CompareVertices(const engine::MeshData& mesh1, const engine::MeshData& mesh2) {
    const auto& a = mesh1.Vertices();
    const auto& b = mesh2.Vertices();
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!CompareBounds(a[i], b[i])) return false;
    return true;
}

bool CustomMesh::CompareTriangles(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) { return a == b; }

bool CustomMesh::CompareUV(const std::vector<engine::Vector2>& a, const std::vector<engine::Vector2>& b) {
    if (a.size() != b.size()) return false;
    // Values must be exactly equal here, with no small distance allowed as there is for positions.
    return std::all_of(a.begin(), a.end(), [&](engine::Vector2 uv) {
        return std::any_of(b.begin(), b.end(), [&](engine::Vector2 other) { return uv.x == other.x && uv.y == other.y; });
    });
}

// Comparing squares spares the square root. A gap of 0.000009 gives 8.1e-11 and passes; one of
// 0.00002 gives 4e-10 and does not.
bool CustomMesh::CompareBounds(engine::Vector3 a, engine::Vector3 b) { return (a - b).SqrMagnitude() < kSameSquaredDistance; }

}  // namespace MyLib::Utility

/*
 * Stores a mesh so that every index set here has a vertex and texture coordinates match the
 * vertices one to one or are absent. Each setter checks its input against what is already stored
 * and throws before it changes anything. A mesh is therefore filled in order: vertices first, then
 * coordinates, and the sub-mesh count before the indices.
 */
#include "engine/world/MeshData.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

void MeshData::SetVertices(std::vector<Vector3> vertices) {
    // Indices already set must still fit, so going to a shorter vertex list means replacing or
    // dropping the sub-meshes first.
    for (const Indices& indices : _subMeshes)
        for (std::uint32_t i : indices)
            if (i >= vertices.size())
                throw std::invalid_argument("A sub-mesh refers to vertex " + std::to_string(i) + " of a mesh that would have " +
                                            std::to_string(vertices.size()));
    _vertices = std::move(vertices);
    // Only the count is compared: new vertices in the same number keep the old coordinates.
    if (!_uvs.empty() && _uvs.size() != _vertices.size()) _uvs.clear();
}

void MeshData::SetUvs(std::vector<Vector2> uvs) {
    // An empty list passes for any vertex count and removes the coordinates.
    if (!uvs.empty() && uvs.size() != _vertices.size())
        throw std::invalid_argument("A mesh of " + std::to_string(_vertices.size()) + " vertices cannot take " +
                                    std::to_string(uvs.size()) + " texture coordinates");
    _uvs = std::move(uvs);
}

void MeshData::SetSubMeshCount(int count) {
    if (count < 0) throw std::invalid_argument("A mesh cannot have a negative number of sub-meshes");
    _subMeshes.resize(static_cast<std::size_t>(count));
}

const MeshData::Indices& MeshData::GetIndices(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount())
        throw std::out_of_range("The mesh has no sub-mesh " + std::to_string(subMesh));
    return _subMeshes[static_cast<std::size_t>(subMesh)];
}

// GetIndices is called just for its range check, so a missing sub-mesh throws before the indices
// are looked at. An empty list is accepted and empties the sub-mesh.
void MeshData::SetIndices(int subMesh, Indices indices) {
    (void)GetIndices(subMesh);
    if (indices.size() % 3 != 0)
        throw std::invalid_argument("A sub-mesh takes whole triangles, not " + std::to_string(indices.size()) + " indices");
    for (std::uint32_t i : indices)
        if (i >= _vertices.size())
            throw std::invalid_argument("Index " + std::to_string(i) + " has no vertex in a mesh of " +
                                        std::to_string(_vertices.size()));
    _subMeshes[static_cast<std::size_t>(subMesh)] = std::move(indices);
}

std::size_t MeshData::IndexCount() const {
    std::size_t n = 0;
    for (const Indices& indices : _subMeshes) n += indices.size();
    return n;
}

BoundingBox MeshData::Bounds() const {
    if (_vertices.empty()) return {};
    // Starting from a real vertex matters: starting from zero would stretch the box of a mesh
    // lying between x 5 and 7 back to the origin.
    Vector3 lo = _vertices.front();
    Vector3 hi = lo;
    for (Vector3 v : _vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    return BoundingBox::FromMinMax(lo, hi);
}

void MeshData::Clear() {
    _vertices.clear();
    _uvs.clear();
    _subMeshes.clear();
}

}  // namespace engine

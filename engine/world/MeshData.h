#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/object/Serial.h"
#include "engine/world/BoundingBox.h"

namespace engine {

// A mesh as plain data: vertex positions, a texture coordinate per vertex (or none at all), and
// sub-meshes of triangles given by 32-bit vertex indices, so a mesh may hold more vertices than
// 16-bit indices reach. Indices are checked against the vertices when they are set; documents
// carry meshes as "vertices", "uvs" and "subMeshes".
class MeshData {
public:
    using Indices = std::vector<std::uint32_t>;

    const std::vector<Vector3>& Vertices() const { return _vertices; }
    // Throws std::invalid_argument when a sub-mesh refers past the new vertices. Texture
    // coordinates that no longer match the vertex count are dropped.
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Vector2>& Uvs() const { return _uvs; }
    // Empty, or one per vertex (else std::invalid_argument).
    void SetUvs(std::vector<Vector2> uvs);

    int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    // Adds empty sub-meshes or drops the last ones.
    void SetSubMeshCount(int count);
    // Throw std::out_of_range for a sub-mesh that does not exist; SetIndices throws
    // std::invalid_argument when the count is not whole triangles or an index has no vertex.
    const Indices& GetIndices(int subMesh) const;
    void SetIndices(int subMesh, Indices indices);
    std::size_t IndexCount() const;

    // The smallest box around every vertex; an empty box at the origin for no vertices.
    BoundingBox Bounds() const;
    void Clear();

    static void DeclareFields(RecordBuilder<MeshData>& r) {
        r.Field("vertices", &MeshData::_vertices).Field("uvs", &MeshData::_uvs).Field("subMeshes", &MeshData::_subMeshes);
    }

private:
    std::vector<Vector3> _vertices;
    std::vector<Vector2> _uvs;
    std::vector<Indices> _subMeshes;
};

}  // namespace engine

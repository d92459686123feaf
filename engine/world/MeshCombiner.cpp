/*
 * Checks every part before building anything, then gathers vertices, texture coordinates and
 * indices in plain lists and hands them to a new MeshData. The vertices go in first, because
 * MeshData checks the other two against them.
 */
#include "engine/world/MeshCombiner.h"

#include <stdexcept>
#include <string>

namespace engine {

MeshData MeshCombiner::Combine(const std::vector<CombinePart>& parts, bool mergeSubMeshes, bool applyPlacements) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const CombinePart& p = parts[i];
        if (!p.mesh) throw std::invalid_argument("Combine part " + std::to_string(i) + " has no mesh");
        if (p.subMesh < 0 || p.subMesh >= p.mesh->SubMeshCount())
            throw std::invalid_argument("Combine part " + std::to_string(i) + " names sub-mesh " + std::to_string(p.subMesh) +
                                        " of a mesh with " + std::to_string(p.mesh->SubMeshCount()));
    }
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<MeshData::Indices> subMeshes;
    bool anyUvs = false;
    for (const CombinePart& p : parts) {
        // A part's indices count from its own first vertex, so they are shifted by the vertices
        // gathered before it: after a quad of 4, {2, 1, 0} becomes {6, 5, 4}.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        for (Vector3 v : p.mesh->Vertices()) vertices.push_back(applyPlacements ? p.placement.ApplyToPoint(v) : v);
        const auto& partUvs = p.mesh->Uvs();
        anyUvs = anyUvs || !partUvs.empty();
        // Pads up to the vertices just added, so later parts' coordinates stay in line with their
        // vertices.
        if (partUvs.empty()) uvs.resize(vertices.size());
        else uvs.insert(uvs.end(), partUvs.begin(), partUvs.end());
        if (!mergeSubMeshes || subMeshes.empty()) subMeshes.emplace_back();
        for (std::uint32_t index : p.mesh->GetIndices(p.subMesh)) subMeshes.back().push_back(base + index);
    }
    MeshData out;
    out.SetVertices(std::move(vertices));
    // With no coordinates in any part, the padding is left out and the mesh has none.
    if (anyUvs) out.SetUvs(std::move(uvs));
    out.SetSubMeshCount(static_cast<int>(subMeshes.size()));
    for (std::size_t s = 0; s < subMeshes.size(); ++s) out.SetIndices(static_cast<int>(s), std::move(subMeshes[s]));
    return out;
}

}  // namespace engine

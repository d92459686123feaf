#pragma once
#include <optional>

#include "engine/object/Component.h"
#include "engine/world/MeshData.h"

namespace engine {

// Holds the mesh that the mesh drawer on the same object draws; none until one is given.
class MeshSource : public Component {
    RINGLET_TYPE(MeshSource, Component)
public:
    const MeshData* GetMesh() const { return _mesh ? &*_mesh : nullptr; }
    MeshData* GetMesh() { return _mesh ? &*_mesh : nullptr; }
    void SetMesh(MeshData mesh) { _mesh = std::move(mesh); }
    void ClearMesh() { _mesh.reset(); }

private:
    std::optional<MeshData> _mesh;
};

}  // namespace engine

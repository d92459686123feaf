#pragma once
// Small scenes of meshes for the combining tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/ui/Material.h"
#include "engine/world/MeshData.h"
#include "engine/world/MeshDrawer.h"
#include "engine/world/MeshSource.h"

namespace meshpieces {

// A unit quad in the plane z = 0, its triangles split over `subMeshes` sub-meshes (1 or 2).
inline engine::MeshData Quad(int subMeshes = 1) {
    engine::MeshData m;
    m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    m.SetSubMeshCount(subMeshes);
    if (subMeshes == 1) {
        m.SetIndices(0, {0, 1, 2, 0, 2, 3});
    } else {
        m.SetIndices(0, {0, 1, 2});
        m.SetIndices(1, {0, 2, 3});
    }
    return m;
}

// Materials known by name; two made with the same name are different assets.
class Materials {
public:
    engine::ui::Material* Make(const std::string& name) {
        auto m = engine::DataAsset::Make<engine::ui::Material>();
        m->SetName(name);
        _kept.push_back(m);
        return m.get();
    }

private:
    std::vector<std::shared_ptr<engine::ui::Material>> _kept;
};

// An object at `position` under `parent` carrying `mesh`, drawn with `materials`.
inline engine::MeshSource* Piece(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                                 engine::MeshData mesh, const std::vector<engine::ui::Material*>& materials) {
    engine::SceneObject* go = engine::SceneObject::Create(name, parent).Get();
    go->GetTransform()->SetPosition(position);
    auto* source = go->AddComponent<engine::MeshSource>();
    source->SetMesh(std::move(mesh));
    go->AddComponent<engine::MeshDrawer>()->SetMaterials(materials);
    return source;
}

}  // namespace meshpieces

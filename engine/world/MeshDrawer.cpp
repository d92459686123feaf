/*
 * Declares the material list as the drawer's field and reads materials and the mesh source through
 * it and the owning object. The batching mark is not declared.
 */
#include "engine/world/MeshDrawer.h"

#include "engine/object/SceneObject.h"
#include "engine/world/MeshSource.h"

namespace engine {

RINGLET_DEFINE_TYPE(MeshDrawer, "engine.MeshDrawer") { type.Field("materials", &MeshDrawer::_materials); }

// A slot whose reference gives null keeps its place, so entry i still belongs to sub-mesh i.
std::vector<ui::Material*> MeshDrawer::Materials() const {
    std::vector<ui::Material*> out;
    for (const auto& m : _materials) out.push_back(m.Get());
    return out;
}

void MeshDrawer::SetMaterials(const std::vector<ui::Material*>& materials) {
    _materials.assign(materials.begin(), materials.end());
}

std::string MeshDrawer::MaterialName(int index) const {
    if (index < 0 || index >= MaterialCount()) return {};
    ui::Material* m = _materials[static_cast<std::size_t>(index)].Get();
    return m ? m->GetName() : std::string();
}

// Looked up on every call, and callers must expect null.
MeshSource* MeshDrawer::Source() const { return GetComponent<MeshSource>(); }

}  // namespace engine

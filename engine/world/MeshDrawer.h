#pragma once
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/Material.h"
#include "engine/world/Drawer.h"

namespace engine {

class MeshSource;

// Draws the mesh of the object's MeshSource, sub-mesh i with material i. Materials are assets
// known by their names. Static batching marks the drawers it took in.
class MeshDrawer : public Drawer {
    RINGLET_TYPE(MeshDrawer, Drawer)
public:
    std::vector<ui::Material*> Materials() const;
    void SetMaterials(const std::vector<ui::Material*>& materials);
    int MaterialCount() const { return static_cast<int>(_materials.size()); }
    // The name of material i; empty for a missing one.
    std::string MaterialName(int index) const;

    MeshSource* Source() const;
    bool StaticallyBatched() const { return _staticallyBatched; }
    void MarkStaticallyBatched() { _staticallyBatched = true; }

private:
    std::vector<Ref<ui::Material>> _materials;
    bool _staticallyBatched = false;
};

}  // namespace engine

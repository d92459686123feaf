#pragma once
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/world/MeshDrawer.h"
#include "engine/world/MeshSource.h"

namespace MyLib::Utility {

// What the two mesh-combining utilities share: merges the meshes of `sources` into the mesh
// of `target`, one sub-mesh per distinct material name in order of first appearance, each
// sub-mesh drawn with the first material of that name met. Every source is placed relative to
// `target` by its own world placement, so the result draws where the sources stood.
//
// A source is left out when its object has no mesh drawer, it holds no mesh, or its mesh's
// sub-mesh count differs from its drawer's material count. A source given twice, and a missing
// one, is left out with a warning. An empty list changes nothing (with a warning); sources that
// are all left out give `target` an empty mesh without materials. `target` gets a mesh source
// and a mesh drawer when it has none.
class MaterialGroupCombine {
public:
    struct Outcome {
        engine::MeshSource* source = nullptr;  // target's, none when nothing was combined
        engine::MeshDrawer* drawer = nullptr;
        std::vector<engine::MeshSource*> combined;  // the sources that went into the mesh, in order
    };

    // `who` names the utility in the warnings.
    static Outcome Combine(engine::SceneObject* target, const std::vector<engine::MeshSource*>& sources, const std::string& who);
};

}  // namespace MyLib::Utility

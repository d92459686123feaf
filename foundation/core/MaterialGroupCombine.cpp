/*
 * Merges meshes in two stages. The first walks the sources, leaves out those that cannot be used
 * and files each remaining sub-mesh, with its placement, under its material's name. The second
 * bakes each group into a mesh of its own and stacks those meshes as sub-meshes of the result. The
 * order of the groups ties the stages together: sub-mesh i is drawn with the material of group i.
 */
#include "foundation/core/MaterialGroupCombine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/object/Transform.h"
#include "engine/world/MeshCombiner.h"

namespace MyLib::Utility {
namespace {

// One material and the pieces that use it.
struct MaterialGroup {
    std::string name;
    // The first material met under this name; later ones of the same name only add parts.
    engine::ui::Material* material = nullptr;
    std::vector<engine::CombinePart> parts;
};

}  // namespace

MaterialGroupCombine::Outcome MaterialGroupCombine::Combine(engine::SceneObject* target,
                                                            const std::vector<engine::MeshSource*>& sources,
                                                            const std::string& who) {
    Outcome outcome;
    if (!target) {
        engine::Log::Warning(who + ": there is no object to combine the meshes into");
        return outcome;
    }
    // Looked up before the empty check, so an empty list still answers with the parts the target
    // already has, or null.
    outcome.source = target->GetComponent<engine::MeshSource>();
    outcome.drawer = target->GetComponent<engine::MeshDrawer>();
    if (sources.empty()) {
        engine::Log::Warning(who + ": there are no meshes to combine; " + target->GetName() + " is left as it is", target);
        return outcome;
    }

    // The sources' placements relative to the target, which the result is drawn by.
    const engine::Matrix4 toTarget = target->GetTransform()->WorldToLocal();
    std::vector<MaterialGroup> groups;
    std::vector<engine::MeshSource*> seen;
    for (engine::MeshSource* source : sources) {
        if (!source) {
            engine::Log::Warning(who + ": a missing mesh source is left out", target);
            continue;
        }
        if (std::find(seen.begin(), seen.end(), source) != seen.end()) {
            engine::Log::Warning(who + ": the mesh of " + source->Owner()->GetName() + " is given twice; it is combined once",
                                 source);
            continue;
        }
        seen.push_back(source);
        auto* drawer = source->GetComponent<engine::MeshDrawer>();
        const engine::MeshData* mesh = source->GetMesh();
        // Left out without a warning, unlike the other cases.
        if (!drawer || !mesh) continue;
        // Sub-mesh s is drawn with material s, so the loop below may index the materials only when
        // both counts agree.
        if (mesh->SubMeshCount() != drawer->MaterialCount()) {
            engine::Log::Warning(who + ": " + source->Owner()->GetName() + " has " + std::to_string(mesh->SubMeshCount()) +
                                     " sub-meshes but " + std::to_string(drawer->MaterialCount()) +
                                     " materials; it is left out",
                                 source);
            continue;
        }
        // Goes from the source's space through the world into the target's. With no rotation or
        // scale, a target at (1, 0, 0) and a source at (3, 0, 0) give a shift of (2, 0, 0), which
        // the target's own placement turns back into (3, 0, 0).
        const engine::Matrix4 placement = toTarget * source->GetTransform()->LocalToWorld();
        const std::vector<engine::ui::Material*> materials = drawer->Materials();
        for (int s = 0; s < mesh->SubMeshCount(); ++s) {
            // Materials group by their names, so equal-looking copies of one material share a sub-mesh.
            const std::string name = drawer->MaterialName(s);
            auto group = std::find_if(groups.begin(), groups.end(), [&](const MaterialGroup& g) { return g.name == name; });
            // Adding at the end keeps the order of first appearance: sources with Stone, Wood and
            // then Wood, Glass give the groups Stone, Wood, Glass, with two parts in Wood. The
            // iterator is taken from insert because growing the vector invalidates the old one.
            if (group == groups.end()) group = groups.insert(groups.end(), MaterialGroup{name, materials[static_cast<std::size_t>(s)], {}});
            group->parts.push_back({mesh, s, placement});
        }
        outcome.combined.push_back(source);
    }

    // Every group becomes one mesh of a single sub-mesh; group i is then sub-mesh i.
    std::vector<engine::MeshData> groupMeshes;
    groupMeshes.reserve(groups.size());
    for (const MaterialGroup& g : groups) groupMeshes.push_back(engine::MeshCombiner::Combine(g.parts, true, true));
    std::vector<engine::CombinePart> layers;
    // The layers point into groupMeshes, so it must be complete before addresses are taken and
    // must not change until the result is made. The vertices are already in the target's space,
    // hence the identity.
    for (const engine::MeshData& m : groupMeshes) layers.push_back({&m, 0, engine::Matrix4::Identity()});
    engine::MeshData result = engine::MeshCombiner::Combine(layers, false, false);

    // Missing parts are added only here, so the early returns leave the target without new
    // components.
    if (!outcome.source) outcome.source = target->AddComponent<engine::MeshSource>();
    if (!outcome.drawer) outcome.drawer = target->AddComponent<engine::MeshDrawer>();
    // Has to follow the combining: the target may be one of the sources, and its parts point at
    // the mesh that this replaces.
    outcome.source->SetMesh(std::move(result));
    std::vector<engine::ui::Material*> materials;
    for (const MaterialGroup& g : groups) materials.push_back(g.material);
    outcome.drawer->SetMaterials(materials);
    return outcome;
}

}  // namespace MyLib::Utility

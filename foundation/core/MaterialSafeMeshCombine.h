#pragma once
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/world/MeshSource.h"

namespace MyLib::Utility {

// Combines every mesh under an object into the object's own mesh, one sub-mesh per material name
// (see MaterialGroupCombine), and then removes the sources it combined.
class MaterialSafeMeshCombine {
public:
    // The sources are the mesh sources on active objects under `gameObject`, itself included,
    // less those in the branches of `ignore`. Unless `editor` is set, the sources that went into
    // the mesh are removed at the end of the frame (the one on `gameObject` always stays): with
    // `destroyObjects` their objects, whose other children move under `gameObject` first where
    // they stand; without it only their mesh drawers and mesh sources. Answers the mesh source of
    // `gameObject`; with no source at all nothing changes.
    static engine::MeshSource* MeshCombine(engine::SceneObject* gameObject, bool destroyObjects = false, bool editor = false,
                                           const std::vector<engine::SceneObject*>& ignore = {});

private:
    static std::vector<engine::MeshSource*> SourcesUnder(engine::SceneObject* gameObject,
                                                         const std::vector<engine::SceneObject*>& ignore);
    static void RemoveSources(engine::SceneObject* gameObject, const std::vector<engine::MeshSource*>& combined,
                              bool destroyObjects);
};

}  // namespace MyLib::Utility

#pragma once
#include "engine/core/Matrix4.h"

namespace engine {

class MeshData;

// One piece of a mesh combination: sub-mesh `subMesh` of `mesh`, placed by `placement` when
// the combination applies placements.
struct CombinePart {
    const MeshData* mesh = nullptr;
    int subMesh = 0;
    Matrix4 placement = Matrix4::Identity();
};

}  // namespace engine

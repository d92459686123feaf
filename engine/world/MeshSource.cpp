/*
 * Registers MeshSource under its type name, with the mesh as its one field.
 */
#include "engine/world/MeshSource.h"

namespace engine {

RINGLET_DEFINE_TYPE(MeshSource, "engine.MeshSource") { type.Field("mesh", &MeshSource::_mesh); }

}  // namespace engine

/*
 * Registers PoolObject with the engine's type system, without serialized fields.
 */
#include "foundation/pools/PoolObject.h"

namespace MyLib::Pools {

RINGLET_DEFINE_TYPE(PoolObject, "MyLib.Pools.PoolObject") {}

}  // namespace MyLib::Pools

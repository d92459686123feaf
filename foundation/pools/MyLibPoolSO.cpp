/*
 * Identifies a pool asset by the runtime type of its template component; without a template,
 * renaming leaves the name alone.
 */
#include "foundation/pools/MyLibPoolSO.h"

namespace MyLib::Pools {

RINGLET_DEFINE_TYPE(PoolSO, "MyLib.Pools.PoolSO") { type.Field("PoolObject", &PoolSO::PoolObject); }

const engine::TypeInfo* PoolSO::PoolType() const {
    const auto* t = PoolObject.Get();
    return t ? &t->GetType() : nullptr;
}

void PoolSO::RenameSO() {
    if (const engine::TypeInfo* type = PoolType()) SetName(type->fullName);
}

}  // namespace MyLib::Pools

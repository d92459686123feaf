#pragma once
#include "engine/object/Ref.h"
#include "foundation/core/MySO.h"
#include "foundation/pools/PoolObject.h"

namespace MyLib::Pools {

// Names one template for the in-house pools; the pool is known by the template's type.
class PoolSO : public MySO {
    RINGLET_TYPE(PoolSO, MySO)
public:
    engine::Ref<MyLib::Pools::PoolObject> PoolObject;

    // The type of the template component; none without a template.
    const engine::TypeInfo* PoolType() const;
    // Names the asset after its template's type.
    void RenameSO() override;
};

}  // namespace MyLib::Pools

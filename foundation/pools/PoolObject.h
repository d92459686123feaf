#pragma once
#include "foundation/core/MyBehaviour.h"

namespace MyLib::Pools {

// Marks the template object of an in-house pool; the pool is known by this component's type.
class PoolObject : public MyBehaviour {
    RINGLET_TYPE(PoolObject, MyBehaviour)
};

}  // namespace MyLib::Pools

#pragma once
#include "engine/core/Vector.h"

namespace engine {

// An axis-aligned box given by its centre and its full size.
struct BoundingBox {
    Vector3 center;
    Vector3 size;

    Vector3 Min() const { return center - size / 2; }
    Vector3 Max() const { return center + size / 2; }
    static BoundingBox FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, max - min}; }
    bool operator==(const BoundingBox& o) const { return center == o.center && size == o.size; }
};

}  // namespace engine

#pragma once
#include "engine/core/Vector.h"

namespace engine {

// A half-line in world space: from `origin` along the unit vector `direction`.
struct WorldRay {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace engine

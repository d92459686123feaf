#include "engine/core/Vector.h"

#include "engine/core/Math.h"

namespace engine {

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    t = Math::Clamp01(t);
    return a + (b - a) * t;
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    t = Math::Clamp01(t);
    return a + (b - a) * t;
}

std::ostream& operator<<(std::ostream& os, Vector2 v) {
    return os << "(" << v.x << ", " << v.y << ")";
}
std::ostream& operator<<(std::ostream& os, Vector3 v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
std::ostream& operator<<(std::ostream& os, Vector4 v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}

}  // namespace engine

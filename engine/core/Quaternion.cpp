#include "engine/core/Quaternion.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    Vector3 n = axis.Normalized();
    float half = deg * Math::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    Quaternion qx = AngleAxis(xDeg, {1, 0, 0});
    Quaternion qy = AngleAxis(yDeg, {0, 1, 0});
    Quaternion qz = AngleAxis(zDeg, {0, 0, 1});
    return qy * qx * qz;
}

Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): y * x * z order.
    float sinX = 2.0f * (w * x - y * z);
    float ex = std::fabs(sinX) >= 1.0f ? std::copysign(90.0f, sinX) : std::asin(sinX) * Math::Rad2Deg;
    float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * Math::Rad2Deg;
    float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * Math::Rad2Deg;
    auto wrap = [](float a) { return a < 0 ? a + 360.0f : a; };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

}  // namespace engine

#include "foundation/core/Extension.h"

#include <cmath>
#include <numbers>

#include "engine/world/GizmoPen.h"

namespace {

constexpr int kCirclePoints = 100;

// Point i of the circle, as an offset from its centre.
engine::Vector3 CirclePoint(int i, float rangle) {
    const double theta = i * 2 * std::numbers::pi / kCirclePoints;
    return {static_cast<float>(std::cos(theta)) * rangle, 0, static_cast<float>(std::sin(theta)) * rangle};
}

// Joins the points in order; `place` turns a point's offset from the centre into a world point.
template <class Place>
void DrawCircle(float rangle, engine::Color color, Place place) {
    engine::GizmoPen::SetColor(color);
    engine::Vector3 previous = place(CirclePoint(0, rangle));
    for (int i = 1; i < kCirclePoints; ++i) {
        const engine::Vector3 next = place(CirclePoint(i, rangle));
        engine::GizmoPen::Line(previous, next);
        previous = next;
    }
}

}  // namespace

void Extension::DrawGizmosCircle(const engine::Transform*, engine::Vector3 offset, float rangle, engine::Color color) {
    DrawCircle(rangle, color, [offset](engine::Vector3 point) { return offset + point; });
}

void Extension::DrawGizmosCircle(const engine::Transform*, engine::Vector3 offset, engine::Quaternion dir,
                                 float rangle, engine::Color color) {
    DrawCircle(rangle, color, [offset, dir](engine::Vector3 point) { return offset + dir * point; });
}

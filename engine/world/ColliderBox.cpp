/*
 * Tests a ray against a box that may be turned and scaled, by moving the ray into the box's own
 * space and clipping it against three pairs of planes. It also declares the stored fields and
 * finds the body a collider belongs to.
 */
#include "engine/world/ColliderBox.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object/SceneObject.h"
#include "engine/ui/UISystem.h"
#include "engine/world/PhysicsBody.h"

namespace engine {

RINGLET_DEFINE_TYPE(ColliderBox, "engine.ColliderBox") {
    type.Field("center", &ColliderBox::_center);
    type.Field("size", &ColliderBox::_size);
    type.Field("trigger", &ColliderBox::_trigger);
}

// Touches reach colliders through the user interface's input phase, which a scene without any
// canvas would not otherwise have.
void ColliderBox::OnCreate() { ui::UISystem::EnsureHooks(); }

PhysicsBody* ColliderBox::AttachedBody() const { return FindInParents<PhysicsBody>(); }

bool ColliderBox::Intersects(const WorldRay& ray, float& distance) const {
    Vector3 scale = GetTransform()->WorldScale();
    // A flat object has no inverse matrix to bring the ray into its space.
    if (scale.x == 0 || scale.y == 0 || scale.z == 0) return false;
    // In the box's own space the ray keeps its parameter, so distances stay world distances.
    Matrix4 toLocal = GetTransform()->WorldToLocal();
    Vector3 origin = toLocal.ApplyToPoint(ray.origin);
    Vector3 direction = toLocal.MultiplyVector(ray.direction);
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    const float c[3] = {_center.x, _center.y, _center.z};
    // The absolute value keeps lo at or below hi when a size is negative.
    const float half[3] = {std::abs(_size.x) / 2, std::abs(_size.y) / 2, std::abs(_size.z) / 2};
    // Starting at 0 rejects boxes behind the ray and gives distance 0 from inside.
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        float lo = c[axis] - half[axis];
        float hi = c[axis] + half[axis];
        // A ray parallel to these planes would divide by zero; it can hit just when it starts
        // between them.
        if (d[axis] == 0) {
            if (o[axis] < lo || o[axis] > hi) return false;
            continue;
        }
        // With lo -0.5, hi 0.5, origin -5 and direction 1, the ray is inside from 4.5 to 5.5.
        float t0 = (lo - o[axis]) / d[axis];
        float t1 = (hi - o[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    distance = enter;
    return true;
}

}  // namespace engine

/*
 * Converts points between screen pixels, viewport fractions and world space, and builds touch rays
 * and view corners from the results. World and screen meet in viewport space: ViewHeightAt gives
 * the view's height at a distance, Aspect turns that into a width, and the transform carries the
 * camera's own axes into the world. Transform and screen size are read on each call, so results
 * follow a moved camera or a resized screen at once.
 */
#include "engine/world/WorldCamera.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Math.h"
#include "engine/object/Find.h"
#include "engine/ui/Screen.h"

namespace engine {

// The strings are the keys under which scene documents set these fields, so a renamed key no
// longer matches existing documents.
RINGLET_DEFINE_TYPE(WorldCamera, "engine.WorldCamera") {
    type.Field("orthographic", &WorldCamera::_orthographic);
    type.Field("halfHeight", &WorldCamera::_halfHeight);
    type.Field("fieldOfView", &WorldCamera::_fieldOfView);
    type.Field("nearPlane", &WorldCamera::_nearPlane);
    type.Field("farPlane", &WorldCamera::_farPlane);
}

WorldCamera* WorldCamera::Main() {
    for (WorldCamera* camera : FindAll<WorldCamera>())
        if (camera->IsRunning() && camera->Owner()->HasTag(kMainTag)) return camera;
    return nullptr;
}

void WorldCamera::SetHalfHeight(float value) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    if (!(value > 0)) throw std::invalid_argument("A camera's half height must be above 0");
    _halfHeight = value;
}

void WorldCamera::SetFieldOfView(float degrees) {
    if (!(degrees > 0 && degrees < 180)) throw std::invalid_argument("A camera's field of view must lie between 0 and 180 degrees");
    _fieldOfView = degrees;
}

void WorldCamera::SetClipPlanes(float nearPlane, float farPlane) {
    // Tested before either assignment, so a refused pair leaves both planes as they were.
    // ScreenRay needs near above 0 for its perspective direction.
    if (!(nearPlane > 0 && nearPlane < farPlane))
        throw std::invalid_argument("A camera's near plane must be above 0 and below its far plane");
    _nearPlane = nearPlane;
    _farPlane = farPlane;
}

float WorldCamera::Aspect() const {
    return static_cast<float>(ui::Screen::Width()) / static_cast<float>(ui::Screen::Height());
}

float WorldCamera::ViewHeightAt(float distance) const {
    if (_orthographic) return 2 * _halfHeight;
    // Half the opening spans half the height: 60 degrees at distance 10 gives 2 * 10 * tan(30),
    // about 11.55 units.
    return 2 * distance * std::tan(_fieldOfView * 0.5f * Math::Deg2Rad);
}

Vector3 WorldCamera::ViewportToLocal(Vector3 viewport) const {
    return {(viewport.x - 0.5f) * ViewWidthAt(viewport.z), (viewport.y - 0.5f) * ViewHeightAt(viewport.z), viewport.z};
}

Vector3 WorldCamera::ViewportToWorld(Vector3 viewport) const {
    Transform* t = GetTransform();
    return t->Position() + t->Rotation() * ViewportToLocal(viewport);
}

Vector3 WorldCamera::WorldToViewport(Vector3 world) const {
    Transform* t = GetTransform();
    // Undoes ViewportToWorld in reverse order: first the offset, then the turn.
    Vector3 local = t->Rotation().Inverse() * (world - t->Position());
    float height = ViewHeightAt(local.z);
    // A perspective camera has no image of a point in its own plane: it maps to the centre.
    if (height == 0) return {0.5f, 0.5f, local.z};
    // Behind a perspective camera the height is negative, which mirrors x and y; the negative z
    // tells such points apart.
    return {local.x / (height * Aspect()) + 0.5f, local.y / height + 0.5f, local.z};
}

Vector3 WorldCamera::ViewportToScreen(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(ui::Screen::Width()), viewport.y * static_cast<float>(ui::Screen::Height()),
            viewport.z};
}

Vector3 WorldCamera::ScreenToViewport(Vector3 screen) const {
    return {screen.x / static_cast<float>(ui::Screen::Width()), screen.y / static_cast<float>(ui::Screen::Height()),
            screen.z};
}

Vector3 WorldCamera::ScreenToWorld(Vector3 screen) const { return ViewportToWorld(ScreenToViewport(screen)); }

Vector3 WorldCamera::WorldToScreen(Vector3 world) const { return ViewportToScreen(WorldToViewport(world)); }

WorldRay WorldCamera::ScreenRay(Vector2 screen) const {
    Transform* t = GetTransform();
    if (_orthographic) return {ScreenToWorld({screen.x, screen.y, _nearPlane}), t->Rotation() * Vector3::Forward()};
    // The direction comes from the camera's position to this point, so the two must not coincide.
    Vector3 onNearPlane = ScreenToWorld({screen.x, screen.y, _nearPlane});
    return {onNearPlane, (onNearPlane - t->Position()).Normalized()};
}

std::array<Vector3, 4> WorldCamera::FrustumCorners(float distance) const {
    return {ViewportToWorld({0, 0, distance}), ViewportToWorld({0, 1, distance}), ViewportToWorld({1, 1, distance}),
            ViewportToWorld({1, 0, distance})};
}

}  // namespace engine

#pragma once
#include <array>
#include <string>

#include "engine/core/Vector.h"
#include "engine/object/LifecycleComponent.h"
#include "engine/ui/ICanvasCamera.h"
#include "engine/world/WorldRay.h"

namespace engine {

// A camera looking along its object's forward axis (its transform's position and rotation; the
// scale plays no part). Orthographic by default: the view is 2 x HalfHeight() world units high at
// every distance; in perspective the height grows with the distance by the vertical field of
// view. The view always covers the whole screen, so its aspect is the screen's width over its
// height. Viewport points run from (0, 0) at the lower-left corner to (1, 1) at the upper right,
// screen points in pixels the same way; the z of both is the distance in front of the camera.
// A canvas in camera mode that names it fills its view (ICanvasCamera).
class WorldCamera : public LifecycleComponent, public ui::ICanvasCamera {
    RINGLET_TYPE(WorldCamera, LifecycleComponent)
public:
    // The tag that marks the main camera.
    static constexpr const char* kMainTag = "MainView";
    // The first enabled camera on an active object tagged kMainTag, or none.
    static WorldCamera* Main();

    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool value) { _orthographic = value; }
    // Half the orthographic view's height, in world units.
    float HalfHeight() const { return _halfHeight; }
    void SetHalfHeight(float value);
    // The perspective view's vertical opening, in degrees (above 0, below 180).
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    float NearPlane() const { return _nearPlane; }
    float FarPlane() const { return _farPlane; }
    // Both distances in front of the camera; near must be above 0 and below far.
    void SetClipPlanes(float nearPlane, float farPlane);
    float Aspect() const;

    float ViewHeightAt(float distance) const override;
    float ViewWidthAt(float distance) const { return ViewHeightAt(distance) * Aspect(); }

    Vector3 ViewportToWorld(Vector3 viewport) const;
    Vector3 WorldToViewport(Vector3 world) const;
    Vector3 ScreenToWorld(Vector3 screen) const;
    Vector3 WorldToScreen(Vector3 world) const;
    Vector3 ViewportToScreen(Vector3 viewport) const;
    Vector3 ScreenToViewport(Vector3 screen) const;
    // The ray a touch at a screen point follows into the world: from the near plane along the
    // forward axis (orthographic) or from the camera through the point (perspective).
    WorldRay ScreenRay(Vector2 screen) const;
    // The corners of the view at `distance` in world space: lower-left, upper-left,
    // upper-right, lower-right.
    std::array<Vector3, 4> FrustumCorners(float distance) const;

private:
    // A point `distance` in front of the camera at a viewport point, in the camera's own axes.
    Vector3 ViewportToLocal(Vector3 viewport) const;

    bool _orthographic = true;
    float _halfHeight = 5;
    float _fieldOfView = 60;
    float _nearPlane = 0.3f;
    float _farPlane = 1000;
};

}  // namespace engine

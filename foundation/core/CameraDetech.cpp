/*
 * Start warns once about a missing camera, while Update looks for it again each frame, so one
 * added later is still drawn.
 */
#include "foundation/core/CameraDetech.h"

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/world/DebugLines.h"
#include "engine/world/WorldCamera.h"

RINGLET_DEFINE_TYPE(CameraDetech, "CameraDetech") {}

void CameraDetech::Start() {
    Super::Start();
    if (!GetComponent<engine::WorldCamera>()) engine::Log::Warning("CameraDetech has no camera on its object; it draws nothing", this);
}

void CameraDetech::Update() {
    engine::WorldCamera* camera = GetComponent<engine::WorldCamera>();
    if (!camera || !engine::DebugLines::Enabled()) return;
    const engine::Vector3 origin = camera->GetTransform()->Position();
    const auto corners = camera->FrustumCorners(camera->FarPlane());
    const engine::Color mono = engine::Color::Blue(), leftEye = engine::Color(1, 1, 0, 1), rightEye = engine::Color::Red();
    // A ray takes a direction, not an end point, hence corner - origin. Three colours by four
    // corners make twelve rays a frame, and red is drawn last.
    for (engine::Color color : {mono, leftEye, rightEye})
        for (const engine::Vector3& corner : corners) engine::DebugLines::Ray(origin, corner - origin, color);
}

/*
 * Fits a root canvas to the screen or to a camera's view and converts points between screen
 * pixels, canvas space and world space. The setters that affect placement store their value and
 * then run UpdateGeometry, which takes the scale from ScaleFactor and writes size, position,
 * rotation and scale to the canvas's transform. The conversions first go up to the root canvas, so
 * a nested canvas gives the same answers as its root. They read the rectangle that UpdateGeometry
 * last set.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/ICanvasCamera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(Canvas, "engine.ui.Canvas") {
    type.Field("mode", &Canvas::_mode);
    type.Field("sortingOrder", &Canvas::_sortingOrder);
    type.Field("overrideSorting", &Canvas::_overrideSorting);
    type.Field("sortingLayerName", &Canvas::_sortingLayerName);
    type.Field("viewCamera", &Canvas::_worldCamera);
    type.Field("planeDistance", &Canvas::_planeDistance);
    type.Field("scaleFactor", &Canvas::_scaleFactor);
    type.Field("referenceResolution", &Canvas::_referenceResolution);
    type.Field("matchWidthOrHeight", &Canvas::_matchWidthOrHeight);
    type.Field("referencePixelsPerUnit", &Canvas::_referencePixelsPerUnit);
}

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    UpdateGeometry();
}

void Canvas::SetViewCamera(Component* camera) {
    _worldCamera = camera;
    UpdateGeometry();
}

void Canvas::SetPlaneDistance(float d) {
    _planeDistance = d;
    UpdateGeometry();
}

float Canvas::ScaleFactor() const {
    if (_referenceResolution.x > 0 && _referenceResolution.y > 0) {
        float logW = std::log2(static_cast<float>(Screen::Width()) / _referenceResolution.x);
        float logH = std::log2(static_cast<float>(Screen::Height()) / _referenceResolution.y);
        return std::exp2(Math::Lerp(logW, logH, _matchWidthOrHeight));
    }
    return _scaleFactor;
}

void Canvas::SetScaleFactor(float value) {
    // Zero, negative and NaN values become 1.
    _scaleFactor = value > 0 ? value : 1.0f;
    // The reference resolution has to go, or ScaleFactor would keep preferring it to the new
    // constant.
    _referenceResolution = {};
    UpdateGeometry();
}

void Canvas::SetReferenceResolution(Vector2 value) {
    _referenceResolution = value;
    UpdateGeometry();
}

void Canvas::SetMatchWidthOrHeight(float value) {
    _matchWidthOrHeight = Math::Clamp01(value);
    UpdateGeometry();
}

Canvas* Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // Goes on to the top of the hierarchy instead of stopping at the first canvas found, so the
    // outermost one wins. A canvas with none above it is its own root.
    for (Transform* t = GetTransform()->Parent(); t; t = t->Parent())
        if (auto* c = t->Owner()->GetComponent<Canvas>()) root = c;
    return root;
}

bool Canvas::IsRootCanvas() const { return RootCanvas() == this; }

AnchoredTransform* Canvas::Anchored() const { return dynamic_cast<AnchoredTransform*>(GetTransform()); }

Rect Canvas::PixelRect() const {
    return {0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

void Canvas::UpdateGeometry() {
    // Nested canvases keep the layout their parent gives them, and in-world canvases keep the
    // transform they were placed with.
    if (!Owner() || !IsRootCanvas() || _mode == CanvasMode::InWorld) return;
    AnchoredTransform* rt = Anchored();
    if (!rt) return;
    float w = static_cast<float>(Screen::Width());
    float h = static_cast<float>(Screen::Height());
    float s = ScaleFactor();
    // Written this way round to catch NaN as well as zero, since the sizes below are divided by
    // it.
    if (!(s > 0)) s = 1;
    // With both anchors on one point the size does not depend on a parent's rectangle, and the
    // central pivot makes the position the middle of the screen.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSize({w / s, h / s});

    auto* camera = _mode == CanvasMode::ScreenCamera ? dynamic_cast<ICanvasCamera*>(_worldCamera.Get())
                                                                : nullptr;
    if (camera) {
        Transform* ct = _worldCamera->GetTransform();
        // The rectangle is h / s units high, so this scale makes it exactly as high as the view:
        // 10 world units over 1920 pixels at factor 1 give 10 / 1920.
        float worldScale = camera->ViewHeightAt(_planeDistance) * s / h;
        rt->SetPosition(ct->Position() + ct->Rotation() * (Vector3::Forward() * _planeDistance));
        rt->SetRotation(ct->Rotation());
        rt->SetLocalScale({worldScale, worldScale, worldScale});
        return;
    }
    if (rt->Parent()) rt->SetPosition({w / 2, h / 2, 0});
    else rt->SetAnchorOffset3({w / 2, h / 2, 0});
    rt->SetRotation(Quaternion::Identity());
    rt->SetLocalScale({s, s, s});
}

Vector3 Canvas::ScreenToCanvas(Vector2 screen) const {
    const Canvas* root = RootCanvas();
    AnchoredTransform* rt = root->Anchored();
    if (!rt) return screen;
    Rect r = rt->GetRect();
    float w = static_cast<float>(Screen::Width());
    float h = static_cast<float>(Screen::Height());
    // The rectangle's origin is its lower corner relative to the pivot. On a 1080x1920 screen at
    // factor 1, pixel (100, 200) becomes (-440, -760).
    return {r.x + screen.x / w * r.width, r.y + screen.y / h * r.height, 0};
}

Vector2 Canvas::CanvasToScreen(Vector3 local) const {
    const Canvas* root = RootCanvas();
    AnchoredTransform* rt = root->Anchored();
    if (!rt) return local;
    Rect r = rt->GetRect();
    float w = static_cast<float>(Screen::Width());
    float h = static_cast<float>(Screen::Height());
    // An empty rectangle has no mapping back to pixels and would divide by zero.
    if (r.width == 0 || r.height == 0) return {};
    return {(local.x - r.x) / r.width * w, (local.y - r.y) / r.height * h};
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    const Canvas* root = RootCanvas();
    return CanvasToScreen(root->GetTransform()->ToLocalPoint(world));
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    const Canvas* root = RootCanvas();
    return root->GetTransform()->ToWorldPoint(ScreenToCanvas(screen));
}

void Canvas::ForceUpdateCanvases() { UISystem::RunLayout(); }

void Canvas::OnCreate() {
    // Registration lasts from creation to destruction, so a disabled canvas stays registered.
    UISystem::RegisterCanvas(this);
    UpdateGeometry();
}

void Canvas::OnEnable() { UpdateGeometry(); }

void Canvas::OnDestroy() { UISystem::UnregisterCanvas(this); }

}  // namespace engine::ui

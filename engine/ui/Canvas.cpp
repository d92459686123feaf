#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/ui/ICanvasCamera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(Canvas, "engine.ui.Canvas") {
    type.Field("m_RenderMode", &Canvas::_renderMode);
    type.Field("m_SortingOrder", &Canvas::_sortingOrder);
    type.Field("m_OverrideSorting", &Canvas::_overrideSorting);
    type.Field("m_SortingLayerName", &Canvas::_sortingLayerName);
    type.Field("m_Camera", &Canvas::_worldCamera);
    type.Field("m_PlaneDistance", &Canvas::_planeDistance);
    type.Field("m_ScaleFactor", &Canvas::_scaleFactor);
    type.Field("m_ReferenceResolution", &Canvas::_referenceResolution);
    type.Field("m_MatchWidthOrHeight", &Canvas::_matchWidthOrHeight);
    type.Field("m_ReferencePixelsPerUnit", &Canvas::_referencePixelsPerUnit);
}

void Canvas::renderMode(RenderMode mode) {
    _renderMode = mode;
    UpdateGeometry();
}

void Canvas::worldCamera(Component* camera) {
    _worldCamera = camera;
    UpdateGeometry();
}

void Canvas::planeDistance(float d) {
    _planeDistance = d;
    UpdateGeometry();
}

float Canvas::scaleFactor() const {
    if (_referenceResolution.x > 0 && _referenceResolution.y > 0) {
        float logW = std::log2(static_cast<float>(Screen::width()) / _referenceResolution.x);
        float logH = std::log2(static_cast<float>(Screen::height()) / _referenceResolution.y);
        return std::exp2(Mathf::Lerp(logW, logH, _matchWidthOrHeight));
    }
    return _scaleFactor;
}

void Canvas::scaleFactor(float value) {
    _scaleFactor = value > 0 ? value : 1.0f;
    _referenceResolution = {};
    UpdateGeometry();
}

void Canvas::referenceResolution(Vector2 value) {
    _referenceResolution = value;
    UpdateGeometry();
}

void Canvas::matchWidthOrHeight(float value) {
    _matchWidthOrHeight = Mathf::Clamp01(value);
    UpdateGeometry();
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Rect Canvas::pixelRect() const {
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::UpdateGeometry() {
    if (!gameObject() || !isRootCanvas() || _renderMode == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    float s = scaleFactor();
    if (!(s > 0)) s = 1;
    rt->anchorMin({0, 0});
    rt->anchorMax({0, 0});
    rt->pivot({0.5f, 0.5f});
    rt->sizeDelta({w / s, h / s});

    auto* camera = _renderMode == RenderMode::ScreenSpaceCamera ? dynamic_cast<ICanvasCamera*>(_worldCamera.Get())
                                                                : nullptr;
    if (camera) {
        Transform* ct = _worldCamera->transform();
        float worldScale = camera->ViewHeightAt(_planeDistance) * s / h;
        rt->position(ct->position() + ct->rotation() * (Vector3::Forward() * _planeDistance));
        rt->rotation(ct->rotation());
        rt->localScale({worldScale, worldScale, worldScale});
        return;
    }
    if (rt->parent()) rt->position({w / 2, h / 2, 0});
    else rt->anchoredPosition3D({w / 2, h / 2, 0});
    rt->rotation(Quaternion::Identity());
    rt->localScale({s, s, s});
}

Vector3 Canvas::ScreenToCanvas(Vector2 screen) const {
    const Canvas* root = rootCanvas();
    RectTransform* rt = root->rectTransform();
    if (!rt) return screen;
    Rect r = rt->rect();
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    return {r.x + screen.x / w * r.width, r.y + screen.y / h * r.height, 0};
}

Vector2 Canvas::CanvasToScreen(Vector3 local) const {
    const Canvas* root = rootCanvas();
    RectTransform* rt = root->rectTransform();
    if (!rt) return local;
    Rect r = rt->rect();
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    if (r.width == 0 || r.height == 0) return {};
    return {(local.x - r.x) / r.width * w, (local.y - r.y) / r.height * h};
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    const Canvas* root = rootCanvas();
    return CanvasToScreen(root->transform()->InverseTransformPoint(world));
}

Vector3 Canvas::ScreenToWorld(Vector2 screen) const {
    const Canvas* root = rootCanvas();
    return root->transform()->TransformPoint(ScreenToCanvas(screen));
}

void Canvas::ForceUpdateCanvases() { UISystem::RunLayout(); }

void Canvas::Awake() {
    UISystem::RegisterCanvas(this);
    UpdateGeometry();
}

void Canvas::OnEnable() { UpdateGeometry(); }

void Canvas::OnDestroy() { UISystem::UnregisterCanvas(this); }

}  // namespace engine::ui

#include "engine/ui/UIHierarchy.h"

#include <algorithm>
#include <limits>

#include "engine/core/Text.h"
#include "engine/object/Scene.h"
#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ICanvasCamera.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {
namespace {

GameObject* ParentObject(const GameObject* go) {
    Transform* p = go->transform() ? go->transform()->parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}

std::vector<Scene*> ScenesInOrder() {
    auto scenes = World::Get().LoadedScenes();
    scenes.push_back(World::Get().DontDestroyScene());
    return scenes;
}

std::vector<int> HierarchyKey(const GameObject* go) {
    std::vector<int> key;
    for (const GameObject* g = go; g; g = ParentObject(g)) key.insert(key.begin(), g->transform()->GetSiblingIndex());
    auto scenes = ScenesInOrder();
    int sceneIndex = static_cast<int>(scenes.size());
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] == go->scene()) sceneIndex = static_cast<int>(i);
    key.insert(key.begin(), sceneIndex);
    return key;
}

bool DrawsOverlay(const Canvas* c) {
    const Canvas* root = c->rootCanvas();
    if (root->renderMode() == RenderMode::ScreenSpaceOverlay) return true;
    if (root->renderMode() == RenderMode::WorldSpace) return false;
    return dynamic_cast<ICanvasCamera*>(root->worldCamera()) == nullptr;
}

void Collect(GameObject* go, DrawLayer& layer, std::vector<DrawLayer>& layers) {
    if (!go->activeSelf() || go->IsDestroyed()) return;
    if (go != layer.canvas->gameObject()) {
        if (auto* c = go->GetComponent<Canvas>()) {
            if (!c->enabled()) return;
            if (c->overrideSorting()) {
                DrawLayer nested;
                nested.canvas = c;
                nested.sortingOrder = c->sortingOrder();
                nested.overlay = layer.overlay;
                nested.worldSpace = layer.worldSpace;
                nested.hierarchyKey = HierarchyKey(go);
                Collect(go, nested, layers);
                layers.push_back(std::move(nested));
                return;
            }
        }
    }
    layer.objects.push_back(go);
    for (auto& child : go->transform()->ChildObjects()) Collect(child.get(), layer, layers);
}

// The axis-aligned box of a rectangle in its root canvas's local space.
bool CanvasBox(const RectTransform* rect, const Canvas* root, Rect local, Rect& box) {
    Matrix4x4 toCanvas = root->transform()->worldToLocalMatrix() * rect->localToWorldMatrix();
    Vector3 corners[4] = {{local.xMin(), local.yMin(), 0},
                          {local.xMin(), local.yMax(), 0},
                          {local.xMax(), local.yMax(), 0},
                          {local.xMax(), local.yMin(), 0}};
    float x0 = std::numeric_limits<float>::infinity(), y0 = x0;
    float x1 = -x0, y1 = -x0;
    for (auto& c : corners) {
        Vector3 p = toCanvas.MultiplyPoint(c);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    box = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

bool Intersect(Rect a, Rect b, Rect& out) {
    float x0 = std::max(a.xMin(), b.xMin());
    float y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax());
    float y1 = std::min(a.yMax(), b.yMax());
    if (x1 < x0 || y1 < y0) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

}  // namespace

PathInfo UIHierarchy::Inspect(const GameObject* go) {
    PathInfo info;
    if (!go) return info;
    bool groupsOpen = true;  // until a group that ignores its parents
    for (const GameObject* g = go; g; g = ParentObject(g)) {
        if (!g->activeSelf() && !info.inactive) info.inactive = const_cast<GameObject*>(g);
        for (auto& c : g->components()) {
            Component* comp = c.get();
            if (!comp->IsAlive()) continue;
            if (auto* canvas = dynamic_cast<Canvas*>(comp)) {
                info.rootCanvas = canvas;
                if (!canvas->enabled() && !info.disabledCanvas) info.disabledCanvas = canvas;
            } else if (auto* group = dynamic_cast<CanvasGroup*>(comp)) {
                if (!groupsOpen || !group->enabled()) continue;
                info.alpha *= group->alpha();
                if (group->alpha() <= 0 && !info.fadedGroup) info.fadedGroup = group;
                if (!group->interactable() && !info.lockingGroup) info.lockingGroup = group;
                if (!group->blocksRaycasts() && !info.passThroughGroup) info.passThroughGroup = group;
            } else if (auto* raycaster = dynamic_cast<GraphicRaycaster*>(comp)) {
                if (raycaster->enabled()) info.hasRaycaster = true;
            } else if (auto* mask = dynamic_cast<RectMask2D*>(comp)) {
                if (mask->enabled()) info.masks.push_back(mask);
            }
        }
        for (auto& c : g->components())
            if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && group->IsAlive() && group->enabled() &&
                                                                    group->ignoreParentGroups())
                groupsOpen = false;
    }
    if (!info.inactive && !go->activeInHierarchy()) info.inactive = const_cast<GameObject*>(go);
    return info;
}

std::vector<DrawLayer> UIHierarchy::DrawLayers() {
    std::vector<DrawLayer> layers;
    for (Canvas* c : UISystem::Canvases()) {
        if (!c->isRootCanvas() || !c->enabled() || !c->gameObject()->activeInHierarchy()) continue;
        DrawLayer layer;
        layer.canvas = c;
        layer.sortingOrder = c->sortingOrder();
        layer.overlay = DrawsOverlay(c);
        layer.worldSpace = c->renderMode() == RenderMode::WorldSpace;
        layer.hierarchyKey = HierarchyKey(c->gameObject());
        Collect(c->gameObject(), layer, layers);
        layers.push_back(std::move(layer));
    }
    std::stable_sort(layers.begin(), layers.end(), [](const DrawLayer& a, const DrawLayer& b) {
        if (a.overlay != b.overlay) return !a.overlay;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.hierarchyKey < b.hierarchyKey;
    });
    return layers;
}

std::vector<RaycastResult> UIHierarchy::Raycast(Vector2 screen) {
    std::vector<RaycastResult> results;
    if (screen.x < 0 || screen.y < 0 || screen.x > static_cast<float>(Screen::width()) ||
        screen.y > static_cast<float>(Screen::height()))
        return results;
    auto layers = DrawLayers();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (layer->worldSpace) continue;  // needs a camera ray; nothing of the app taps world canvases
        Canvas* root = layer->canvas->rootCanvas();
        Vector3 world = root->transform()->TransformPoint(root->ScreenToCanvas(screen));
        for (int i = static_cast<int>(layer->objects.size()) - 1; i >= 0; --i) {
            GameObject* go = layer->objects[static_cast<std::size_t>(i)];
            Graphic* hit = nullptr;
            for (auto* g : go->GetComponents<Graphic>()) {
                if (!g->enabled() || !g->raycastTarget()) continue;
                Vector3 local = g->transform()->InverseTransformPoint(world);
                if (g->Raycast({local.x, local.y})) {
                    hit = g;
                    break;
                }
            }
            if (!hit) continue;
            PathInfo info = Inspect(go);
            if (info.passThroughGroup || !info.hasRaycaster) continue;
            bool masked = false;
            for (RectMask2D* m : info.masks) {
                Vector3 local = m->transform()->InverseTransformPoint(world);
                if (!m->Contains({local.x, local.y})) {
                    masked = true;
                    break;
                }
            }
            if (masked) continue;
            RaycastResult r;
            r.gameObject = go;
            r.graphic = hit;
            r.canvas = layer->canvas;
            r.sortingOrder = layer->sortingOrder;
            r.depth = i;
            r.screenPosition = screen;
            results.push_back(r);
        }
    }
    return results;
}

bool UIHierarchy::ScreenToLocal(const RectTransform* rect, Vector2 screen, Vector3& local) {
    if (!rect || !rect->gameObject()) return false;
    Canvas* c = rect->gameObject()->GetComponentInParent<Canvas>();
    if (!c) return false;
    Canvas* root = c->rootCanvas();
    Vector3 world = root->transform()->TransformPoint(root->ScreenToCanvas(screen));
    local = rect->InverseTransformPoint(world);
    return true;
}

bool UIHierarchy::LocalToScreen(const RectTransform* rect, Vector3 local, Vector2& screen) {
    if (!rect || !rect->gameObject()) return false;
    Canvas* c = rect->gameObject()->GetComponentInParent<Canvas>();
    if (!c) return false;
    screen = c->rootCanvas()->WorldToScreen(rect->TransformPoint(local));
    return true;
}

bool UIHierarchy::ScreenCenter(const RectTransform* rect, Vector2& screen) {
    if (!rect) return false;
    Vector2 centre = rect->rect().center();
    return LocalToScreen(rect, {centre.x, centre.y, 0}, screen);
}

bool UIHierarchy::VisibleBox(const RectTransform* rect, Rect& box, RectMask2D** by) {
    if (by) *by = nullptr;
    if (!rect || !rect->gameObject()) return false;
    Canvas* c = rect->gameObject()->GetComponentInParent<Canvas>();
    if (!c) return false;
    Canvas* root = c->rootCanvas();
    CanvasBox(rect, root, rect->rect(), box);
    if (root->renderMode() == RenderMode::WorldSpace) return true;
    Rect area = root->rectTransform() ? root->rectTransform()->rect() : Rect{};
    if (!Intersect(box, area, box)) return false;
    for (RectMask2D* m : Inspect(rect->gameObject()).masks) {
        auto* mr = dynamic_cast<RectTransform*>(m->transform());
        if (!mr) continue;
        Rect clip;
        CanvasBox(mr, root, m->clipRect(), clip);
        if (!Intersect(box, clip, box)) {
            if (by) *by = m;
            return false;
        }
    }
    return true;
}

std::string UIHierarchy::PathOf(const GameObject* go) { return go && go->transform() ? go->transform()->Path() : ""; }

GameObject* UIHierarchy::FindByPath(const std::string& path) {
    auto parts = engine::Text::Split(path, '/');
    if (parts.empty() || parts.front().empty()) return nullptr;
    std::string rest;
    for (std::size_t i = 1; i < parts.size(); ++i) rest += (i > 1 ? "/" : "") + parts[i];
    GameObject* fallback = nullptr;
    for (Scene* s : ScenesInOrder())
        for (GameObject* root : s->GetRootGameObjects()) {
            if (root->name() != parts.front() || root->IsDestroyed()) continue;
            Transform* t = rest.empty() ? root->transform() : root->transform()->Find(rest);
            if (!t) continue;
            if (t->gameObject()->activeInHierarchy()) return t->gameObject();
            if (!fallback) fallback = t->gameObject();
        }
    return fallback;
}

}  // namespace engine::ui

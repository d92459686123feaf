/*
 * Works out from the live object tree what is drawn in which order, which graphics take a touch,
 * and where rectangles lie on the screen. DrawLayers gathers layers through Collect and sorts
 * them; HitTest goes through them backwards and asks Inspect whether the objects above let the
 * touch in. The coordinate methods go through the root canvas, and VisibleBox clips with the masks
 * Inspect finds. Nothing is cached, so the raw pointers returned hold only while their objects
 * live.
 */
#include "engine/ui/UIHierarchy.h"

#include <algorithm>
#include <limits>

#include "engine/core/Text.h"
#include "engine/object/Scene.h"
#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HitTester.h"
#include "engine/ui/ICanvasCamera.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {
namespace {

SceneObject* ParentObject(const SceneObject* go) {
    Transform* p = go->GetTransform() ? go->GetTransform()->Parent() : nullptr;
    return p ? p->Owner() : nullptr;
}

std::vector<Scene*> ScenesInOrder() {
    auto scenes = World::Get().LoadedScenes();
    scenes.push_back(World::Get().PersistentScene());
    return scenes;
}

// Builds a key whose plain vector comparison gives tree order: scene index first, then child
// indices from the root down. Child 2 of a root at index 0 in the second scene gets {1, 0, 2}; its
// parent's {1, 0} is a prefix and so compares lower. An object whose scene is not in the list
// sorts after the rest.
std::vector<int> HierarchyKey(const SceneObject* go) {
    std::vector<int> key;
    for (const SceneObject* g = go; g; g = ParentObject(g)) key.insert(key.begin(), g->GetTransform()->ChildIndex());
    auto scenes = ScenesInOrder();
    int sceneIndex = static_cast<int>(scenes.size());
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i] == go->GetScene()) sceneIndex = static_cast<int>(i);
    key.insert(key.begin(), sceneIndex);
    return key;
}

// The root canvas decides for the canvases nested in it. A null camera fails the cast too, so
// camera mode without a usable camera counts as overlay.
bool DrawsOverlay(const Canvas* c) {
    const Canvas* root = c->RootCanvas();
    if (root->GetMode() == CanvasMode::ScreenOverlay) return true;
    if (root->GetMode() == CanvasMode::InWorld) return false;
    return dynamic_cast<ICanvasCamera*>(root->ViewCamera()) == nullptr;
}

// Adds go and its shown descendants to layer, parents first. A nested canvas that overrides
// sorting starts a layer of its own, and its branch is then missing from the outer one; without
// the override it stays in the outer layer.
void Collect(SceneObject* go, DrawLayer& layer, std::vector<DrawLayer>& layers) {
    if (!go->IsActiveSelf() || go->IsDestroyed()) return;
    // Without this test the recursive call for a nested layer would meet the same canvas again and
    // never end.
    if (go != layer.canvas->Owner()) {
        if (auto* c = go->GetComponent<Canvas>()) {
            if (!c->Enabled()) return;
            if (c->OverrideSorting()) {
                DrawLayer nested;
                nested.canvas = c;
                nested.sortingOrder = c->SortingOrder();
                nested.overlay = layer.overlay;
                nested.worldSpace = layer.worldSpace;
                nested.hierarchyKey = HierarchyKey(go);
                Collect(go, nested, layers);
                // The order of pushing does not matter, as DrawLayers sorts afterwards. The
                // reference layer survives the push because it names a caller's local, not an
                // element of layers.
                layers.push_back(std::move(nested));
                return;
            }
        }
    }
    layer.objects.push_back(go);
    for (auto& child : go->GetTransform()->ChildObjects()) Collect(child.get(), layer, layers);
}

// The axis-aligned box of a rectangle in its root canvas's local space.
bool CanvasBox(const AnchoredTransform* rect, const Canvas* root, Rect local, Rect& box) {
    Matrix4 toCanvas = root->GetTransform()->WorldToLocal() * rect->LocalToWorld();
    // All four corners are needed because rotation enlarges the box: a 2 by 2 square turned by 45
    // degrees gives one about 2.83 wide.
    Vector3 corners[4] = {{local.XMin(), local.YMin(), 0},
                          {local.XMin(), local.YMax(), 0},
                          {local.XMax(), local.YMax(), 0},
                          {local.XMax(), local.YMin(), 0}};
    float x0 = std::numeric_limits<float>::infinity(), y0 = x0;
    float x1 = -x0, y1 = -x0;
    for (auto& c : corners) {
        Vector3 p = toCanvas.ApplyToPoint(c);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    box = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// Touching edges still count: spans 0 to 10 and 10 to 20 give true with width 0. The inputs are
// copies, so out may be one of them, and it is left alone on false.
bool Intersect(Rect a, Rect b, Rect& out) {
    float x0 = std::max(a.XMin(), b.XMin());
    float y0 = std::max(a.YMin(), b.YMin());
    float x1 = std::min(a.XMax(), b.XMax());
    float y1 = std::min(a.YMax(), b.YMax());
    if (x1 < x0 || y1 < y0) return false;
    out = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

}  // namespace

// Walks once from go up to the root. Fields for the nearest find are set once and then kept, while
// rootCanvas is overwritten at each canvas so that the topmost one remains. A null go gives the
// defaults, which are not Visible().
PathInfo UIHierarchy::Inspect(const SceneObject* go) {
    PathInfo info;
    if (!go) return info;
    bool groupsOpen = true;  // until a group that ignores its parents
    for (const SceneObject* g = go; g; g = ParentObject(g)) {
        if (!g->IsActiveSelf() && !info.inactive) info.inactive = const_cast<SceneObject*>(g);
        for (auto& c : g->Components()) {
            Component* comp = c.get();
            if (!comp->IsAlive()) continue;
            if (auto* canvas = dynamic_cast<Canvas*>(comp)) {
                info.rootCanvas = canvas;
                if (!canvas->Enabled() && !info.disabledCanvas) info.disabledCanvas = canvas;
            } else if (auto* group = dynamic_cast<CanvasGroup*>(comp)) {
                if (!groupsOpen || !group->Enabled()) continue;
                info.alpha *= group->GetAlpha();
                if (group->GetAlpha() <= 0 && !info.fadedGroup) info.fadedGroup = group;
                if (!group->Interactable() && !info.lockingGroup) info.lockingGroup = group;
                if (!group->BlocksTouches() && !info.passThroughGroup) info.passThroughGroup = group;
            } else if (auto* raycaster = dynamic_cast<HitTester*>(comp)) {
                if (raycaster->Enabled()) info.hasHitTester = true;
            } else if (auto* mask = dynamic_cast<RectClip*>(comp)) {
                if (mask->Enabled()) info.masks.push_back(mask);
            }
        }
        // Closing waits until the object's own groups have been counted, so a group that ignores
        // its parents still applies itself. With alpha 0.5 on it and 0.2 on a group above, the
        // result is 0.5, not 0.1.
        for (auto& c : g->Components())
            if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && group->IsAlive() && group->Enabled() &&
                                                                    group->IgnoreParentGroups())
                groupsOpen = false;
    }
    if (!info.inactive && !go->IsActiveInTree()) info.inactive = const_cast<SceneObject*>(go);
    return info;
}

std::vector<DrawLayer> UIHierarchy::DrawLayers() {
    std::vector<DrawLayer> layers;
    for (Canvas* c : UISystem::Canvases()) {
        // Nested canvases are skipped here because Collect reaches them from their root.
        if (!c->IsRootCanvas() || !c->Enabled() || !c->Owner()->IsActiveInTree()) continue;
        DrawLayer layer;
        layer.canvas = c;
        layer.sortingOrder = c->SortingOrder();
        layer.overlay = DrawsOverlay(c);
        layer.worldSpace = c->GetMode() == CanvasMode::InWorld;
        layer.hierarchyKey = HierarchyKey(c->Owner());
        Collect(c->Owner(), layer, layers);
        layers.push_back(std::move(layer));
    }
    std::stable_sort(layers.begin(), layers.end(), [](const DrawLayer& a, const DrawLayer& b) {
        // Overlay outranks sorting order: a camera canvas with order 10 still lies below an
        // overlay canvas with order 0.
        if (a.overlay != b.overlay) return !a.overlay;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.hierarchyKey < b.hierarchyKey;
    });
    return layers;
}

std::vector<TouchHit> UIHierarchy::HitTest(Vector2 screen) {
    std::vector<TouchHit> results;
    if (screen.x < 0 || screen.y < 0 || screen.x > static_cast<float>(Screen::Width()) ||
        screen.y > static_cast<float>(Screen::Height()))
        return results;
    auto layers = DrawLayers();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (layer->worldSpace) continue;  // needs a camera ray; nothing of the app taps world canvases
        Canvas* root = layer->canvas->RootCanvas();
        Vector3 world = root->GetTransform()->ToWorldPoint(root->ScreenToCanvas(screen));
        for (int i = static_cast<int>(layer->objects.size()) - 1; i >= 0; --i) {
            SceneObject* go = layer->objects[static_cast<std::size_t>(i)];
            Graphic* hit = nullptr;
            for (auto* g : go->GetComponents<Graphic>()) {
                if (!g->Enabled() || !g->IsTouchTarget()) continue;
                Vector3 local = g->GetTransform()->ToLocalPoint(world);
                if (g->HitTest({local.x, local.y})) {
                    hit = g;
                    break;
                }
            }
            if (!hit) continue;
            PathInfo info = Inspect(go);
            // Locking groups and alpha are not checked, so a locked or faded object is still
            // reported; Widget::IsInteractable looks at the lock itself.
            if (info.passThroughGroup || !info.hasHitTester) continue;
            bool masked = false;
            for (RectClip* m : info.masks) {
                Vector3 local = m->GetTransform()->ToLocalPoint(world);
                if (!m->Contains({local.x, local.y})) {
                    masked = true;
                    break;
                }
            }
            if (masked) continue;
            TouchHit r;
            r.object = go;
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

bool UIHierarchy::ScreenToLocal(const AnchoredTransform* rect, Vector2 screen, Vector3& local) {
    if (!rect || !rect->Owner()) return false;
    Canvas* c = rect->Owner()->FindInParents<Canvas>();
    if (!c) return false;
    Canvas* root = c->RootCanvas();
    Vector3 world = root->GetTransform()->ToWorldPoint(root->ScreenToCanvas(screen));
    local = rect->ToLocalPoint(world);
    return true;
}

bool UIHierarchy::LocalToScreen(const AnchoredTransform* rect, Vector3 local, Vector2& screen) {
    if (!rect || !rect->Owner()) return false;
    Canvas* c = rect->Owner()->FindInParents<Canvas>();
    if (!c) return false;
    screen = c->RootCanvas()->WorldToScreen(rect->ToWorldPoint(local));
    return true;
}

bool UIHierarchy::ScreenCenter(const AnchoredTransform* rect, Vector2& screen) {
    if (!rect) return false;
    Vector2 centre = rect->GetRect().Center();
    return LocalToScreen(rect, {centre.x, centre.y, 0}, screen);
}

// Use box only when the result is true: on false it may be unset or hold what was left before the
// last clip. Since by is cleared first, a canvas that is found and a null mask together mean the
// rectangle lies outside the root's area.
bool UIHierarchy::VisibleBox(const AnchoredTransform* rect, Rect& box, RectClip** by) {
    if (by) *by = nullptr;
    if (!rect || !rect->Owner()) return false;
    Canvas* c = rect->Owner()->FindInParents<Canvas>();
    if (!c) return false;
    Canvas* root = c->RootCanvas();
    CanvasBox(rect, root, rect->GetRect(), box);
    // For a world canvas the whole box is returned, with neither the canvas area nor the masks
    // applied.
    if (root->GetMode() == CanvasMode::InWorld) return true;
    Rect area = root->Anchored() ? root->Anchored()->GetRect() : Rect{};
    if (!Intersect(box, area, box)) return false;
    for (RectClip* m : Inspect(rect->Owner()).masks) {
        auto* mr = dynamic_cast<AnchoredTransform*>(m->GetTransform());
        if (!mr) continue;
        Rect clip;
        CanvasBox(mr, root, m->ClipRect(), clip);
        // Each mask narrows what the nearer ones left, and by names the one that empties it. If a
        // first mask cuts a span of 0 to 100 down to 0 to 50, a second covering 60 to 100 is
        // reported, although it overlaps the original rectangle.
        if (!Intersect(box, clip, box)) {
            if (by) *by = m;
            return false;
        }
    }
    return true;
}

std::string UIHierarchy::PathOf(const SceneObject* go) { return go && go->GetTransform() ? go->GetTransform()->Path() : ""; }

SceneObject* UIHierarchy::FindByPath(const std::string& path) {
    auto parts = engine::Text::Split(path, '/');
    if (parts.empty() || parts.front().empty()) return nullptr;
    std::string rest;
    for (std::size_t i = 1; i < parts.size(); ++i) rest += (i > 1 ? "/" : "") + parts[i];
    SceneObject* fallback = nullptr;
    for (Scene* s : ScenesInOrder())
        for (SceneObject* root : s->Roots()) {
            if (root->GetName() != parts.front() || root->IsDestroyed()) continue;
            Transform* t = rest.empty() ? root->GetTransform() : root->GetTransform()->Find(rest);
            if (!t) continue;
            // An active match wins at once, even over an earlier inactive one; failing that, the
            // first inactive match is returned.
            if (t->Owner()->IsActiveInTree()) return t->Owner();
            if (!fallback) fallback = t->Owner();
        }
    return fallback;
}

}  // namespace engine::ui

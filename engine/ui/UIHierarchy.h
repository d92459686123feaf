#pragma once
#include <vector>

#include "engine/core/Rect.h"
#include "engine/object/SceneObject.h"
#include "engine/object/AnchoredTransform.h"
#include "engine/ui/TouchHit.h"

namespace engine::ui {

class Canvas;
class CanvasGroup;
class RectClip;

// What lies on an object's path to the root that decides whether it shows and takes touches.
struct PathInfo {
    SceneObject* inactive = nullptr;          // the nearest object switched off (or the object itself
                                             // when its scene or a template keeps it inactive)
    Canvas* disabledCanvas = nullptr;        // the nearest disabled canvas
    Canvas* rootCanvas = nullptr;            // none: not on a canvas
    float alpha = 1;                         // the canvas groups' alpha, multiplied
    CanvasGroup* fadedGroup = nullptr;       // the nearest group at alpha 0
    CanvasGroup* lockingGroup = nullptr;     // the nearest group that is not interactable
    CanvasGroup* passThroughGroup = nullptr; // the nearest group that lets touches through
    bool hasHitTester = false;               // a canvas on the path takes touches
    std::vector<RectClip*> masks;          // enabled masks on the path, nearest first

    bool Visible() const { return !inactive && !disabledCanvas && rootCanvas && alpha > 0; }
};

// One canvas's share of the drawing: the objects drawn with its sorting, in drawing order.
struct DrawLayer {
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    bool overlay = true;  // drawn over the camera view (overlay, or camera mode without a camera)
    bool worldSpace = false;
    std::vector<int> hierarchyKey;
    std::vector<SceneObject*> objects;
};

// Walks canvases the way drawing and touch delivery see them.
class UIHierarchy {
public:
    static PathInfo Inspect(const SceneObject* go);
    // Every shown object on a canvas, bottom layer first: overlay canvases over camera ones, then
    // by sorting order, then by place in the hierarchy; within a layer parents before children
    // and siblings in order. Inactive objects and branches under a disabled canvas are left out.
    static std::vector<DrawLayer> DrawLayers();
    // The graphics that take a touch at a screen point, topmost first.
    static std::vector<TouchHit> HitTest(Vector2 screen);

    // Screen pixels to a rectangle's local space and back, through its root canvas.
    static bool ScreenToLocal(const AnchoredTransform* rect, Vector2 screen, Vector3& local);
    static bool LocalToScreen(const AnchoredTransform* rect, Vector3 local, Vector2& screen);
    // Where a rectangle's centre is on the screen.
    static bool ScreenCenter(const AnchoredTransform* rect, Vector2& screen);
    // What is left of a rectangle on the screen once its masks clip it, as a box in its root
    // canvas's local space; false when nothing is (with the mask that hides it, if one does).
    static bool VisibleBox(const AnchoredTransform* rect, Rect& box, RectClip** by = nullptr);
    static bool IsClippedOut(const AnchoredTransform* rect, RectClip** by = nullptr) {
        Rect box;
        return !VisibleBox(rect, box, by);
    }
    // "Canvas/Panel/Button": names from the scene root.
    static std::string PathOf(const SceneObject* go);
    // The object at a path from a scene root, searching every loaded scene.
    static SceneObject* FindByPath(const std::string& path);
};

}  // namespace engine::ui

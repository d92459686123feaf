#pragma once
#include <vector>

#include "engine/core/Rect.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/RaycastResult.h"

namespace engine::ui {

class Canvas;
class CanvasGroup;
class RectMask2D;

// What lies on an object's path to the root that decides whether it shows and takes touches.
struct PathInfo {
    GameObject* inactive = nullptr;          // the nearest object switched off (or the object itself
                                             // when its scene or a template keeps it inactive)
    Canvas* disabledCanvas = nullptr;        // the nearest disabled canvas
    Canvas* rootCanvas = nullptr;            // none: not on a canvas
    float alpha = 1;                         // the canvas groups' alpha, multiplied
    CanvasGroup* fadedGroup = nullptr;       // the nearest group at alpha 0
    CanvasGroup* lockingGroup = nullptr;     // the nearest group that is not interactable
    CanvasGroup* passThroughGroup = nullptr; // the nearest group that lets touches through
    bool hasRaycaster = false;               // a canvas on the path takes touches
    std::vector<RectMask2D*> masks;          // enabled masks on the path, nearest first

    bool visible() const { return !inactive && !disabledCanvas && rootCanvas && alpha > 0; }
};

// One canvas's share of the drawing: the objects drawn with its sorting, in drawing order.
struct DrawLayer {
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    bool overlay = true;  // drawn over the camera view (overlay, or camera mode without a camera)
    bool worldSpace = false;
    std::vector<int> hierarchyKey;
    std::vector<GameObject*> objects;
};

// Walks canvases the way drawing and touch delivery see them.
class UIHierarchy {
public:
    static PathInfo Inspect(const GameObject* go);
    // Every shown object on a canvas, bottom layer first: overlay canvases over camera ones, then
    // by sorting order, then by place in the hierarchy; within a layer parents before children
    // and siblings in order. Inactive objects and branches under a disabled canvas are left out.
    static std::vector<DrawLayer> DrawLayers();
    // The graphics that take a touch at a screen point, topmost first.
    static std::vector<RaycastResult> Raycast(Vector2 screen);

    // Screen pixels to a rectangle's local space and back, through its root canvas.
    static bool ScreenToLocal(const RectTransform* rect, Vector2 screen, Vector3& local);
    static bool LocalToScreen(const RectTransform* rect, Vector3 local, Vector2& screen);
    // Where a rectangle's centre is on the screen.
    static bool ScreenCenter(const RectTransform* rect, Vector2& screen);
    // What is left of a rectangle on the screen once its masks clip it, as a box in its root
    // canvas's local space; false when nothing is (with the mask that hides it, if one does).
    static bool VisibleBox(const RectTransform* rect, Rect& box, RectMask2D** by = nullptr);
    static bool IsClippedOut(const RectTransform* rect, RectMask2D** by = nullptr) {
        Rect box;
        return !VisibleBox(rect, box, by);
    }
    // "Canvas/Panel/Button": names from the scene root.
    static std::string PathOf(const GameObject* go);
    // The object at a path from a scene root, searching every loaded scene.
    static GameObject* FindByPath(const std::string& path);
};

}  // namespace engine::ui

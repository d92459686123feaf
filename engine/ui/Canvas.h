#pragma once
#include <string>

#include "engine/core/Rect.h"
#include "engine/object/LifecycleComponent.h"
#include "engine/object/AnchoredTransform.h"

namespace engine::ui {

enum class CanvasMode { ScreenOverlay, ScreenCamera, InWorld };

// The root of what is drawn. A root canvas in a screen-space mode covers the screen: its
// rectangle is the screen size divided by the scale factor, and its scale is the scale factor,
// so in overlay mode world positions under it are screen pixels. With a reference resolution the
// scale factor follows the screen (blending width and height by the match value). In camera mode
// with a camera that implements ICanvasCamera, the canvas sits at the plane distance in front of
// the camera and fills its view; without one it stays in overlay geometry. A disabled canvas
// hides everything under it. Nested canvases sort with their root unless they override sorting.
class Canvas : public LifecycleComponent {
    RINGLET_TYPE(Canvas, LifecycleComponent)
public:
    CanvasMode GetMode() const { return _mode; }
    void SetMode(CanvasMode mode);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(const std::string& name) { _sortingLayerName = name; }
    // The camera a camera-mode canvas is drawn through (any camera component).
    Component* ViewCamera() const { return _worldCamera.Get(); }
    void SetViewCamera(Component* camera);
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float d);

    // The scale in use: the constant one, or the one the reference resolution gives.
    float ScaleFactor() const;
    void SetScaleFactor(float value);
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 value);
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value);
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }

    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;
    AnchoredTransform* Anchored() const;
    // The screen area the canvas covers, in pixels.
    Rect PixelRect() const;

    // Places a root canvas from the screen; the engine calls it whenever that may have changed.
    void UpdateGeometry();
    // Screen pixels to the root canvas's local space and back (screen-space modes).
    Vector3 ScreenToCanvas(Vector2 screen) const;
    Vector2 CanvasToScreen(Vector3 local) const;
    Vector2 WorldToScreen(Vector3 world) const;
    Vector3 ScreenToWorld(Vector2 screen) const;

    // Lays out every canvas now.
    static void ForceUpdateCanvases();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    CanvasMode _mode = CanvasMode::ScreenOverlay;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    std::string _sortingLayerName = "Default";
    Ref<Component> _worldCamera;
    float _planeDistance = 100;
    float _scaleFactor = 1;
    Vector2 _referenceResolution;
    float _matchWidthOrHeight = 0;
    float _referencePixelsPerUnit = 100;
};

}  // namespace engine::ui

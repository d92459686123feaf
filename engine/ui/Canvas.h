#pragma once
#include <string>

#include "engine/core/Rect.h"
#include "engine/object/Behaviour.h"
#include "engine/object/RectTransform.h"

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of what is drawn. A root canvas in a screen-space mode covers the screen: its
// rectangle is the screen size divided by the scale factor, and its scale is the scale factor,
// so in overlay mode world positions under it are screen pixels. With a reference resolution the
// scale factor follows the screen (blending width and height by the match value). In camera mode
// with a camera that implements ICanvasCamera, the canvas sits at the plane distance in front of
// the camera and fills its view; without one it stays in overlay geometry. A disabled canvas
// hides everything under it. Nested canvases sort with their root unless they override sorting.
class Canvas : public Behaviour {
    RINGLET_TYPE(Canvas, Behaviour)
public:
    RenderMode renderMode() const { return _renderMode; }
    void renderMode(RenderMode mode);
    int sortingOrder() const { return _sortingOrder; }
    void sortingOrder(int order) { _sortingOrder = order; }
    bool overrideSorting() const { return _overrideSorting; }
    void overrideSorting(bool value) { _overrideSorting = value; }
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void sortingLayerName(const std::string& name) { _sortingLayerName = name; }
    // The camera a camera-mode canvas is drawn through (any camera component).
    Component* worldCamera() const { return _worldCamera.Get(); }
    void worldCamera(Component* camera);
    float planeDistance() const { return _planeDistance; }
    void planeDistance(float d);

    // The scale in use: the constant one, or the one the reference resolution gives.
    float scaleFactor() const;
    void scaleFactor(float value);
    Vector2 referenceResolution() const { return _referenceResolution; }
    void referenceResolution(Vector2 value);
    float matchWidthOrHeight() const { return _matchWidthOrHeight; }
    void matchWidthOrHeight(float value);
    float referencePixelsPerUnit() const { return _referencePixelsPerUnit; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;
    // The screen area the canvas covers, in pixels.
    Rect pixelRect() const;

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
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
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

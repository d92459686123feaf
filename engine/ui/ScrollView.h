#pragma once
#include "engine/object/LifecycleComponent.h"
#include "engine/object/AnchoredTransform.h"
#include "engine/ui/DesignerEvent.h"

namespace engine::ui {

// A view onto a content rectangle larger than it. The normalised positions say where the view
// stands over the content: vertically 1 is the top and 0 the bottom, horizontally 0 the left and
// 1 the right. Setting one moves the content. A content smaller than the view counts as filling
// the view from its pivot side: it stays put (a top-pivoted list at the top) and reads 0.
class ScrollView : public LifecycleComponent {
    RINGLET_TYPE(ScrollView, LifecycleComponent)
public:
    AnchoredTransform* Content() const { return _content.Get(); }
    void SetContent(AnchoredTransform* r) { _content = r; }
    // The view's rectangle: the viewport when set, else the scroll view's own.
    AnchoredTransform* Viewport() const;
    void SetViewport(AnchoredTransform* r) { _viewport = r; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool v) { _horizontal = v; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool v) { _vertical = v; }

    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    Vector2 NormalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }
    void SetNormalizedPosition(Vector2 v);
    // Headless scrolling has no momentum; kept for callers that stop it.
    void StopMovement() {}

    DesignerEvent<Vector2>& OnValueChanged() { return _onValueChanged; }

private:
    // The content's and the view's extents along an axis, in the view's local space.
    bool Extents(int axis, float& contentMin, float& contentSize, float& viewMin, float& viewSize) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);

    Ref<AnchoredTransform> _content;
    Ref<AnchoredTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    DesignerEvent<Vector2> _onValueChanged;
};

}  // namespace engine::ui

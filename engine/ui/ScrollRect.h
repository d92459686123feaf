#pragma once
#include "engine/object/Behaviour.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/DesignerEvent.h"

namespace engine::ui {

// A view onto a content rectangle larger than it. The normalised positions say where the view
// stands over the content: vertically 1 is the top and 0 the bottom, horizontally 0 the left and
// 1 the right. Setting one moves the content. A content smaller than the view counts as filling
// the view from its pivot side: it stays put (a top-pivoted list at the top) and reads 0.
class ScrollRect : public Behaviour {
    RINGLET_TYPE(ScrollRect, Behaviour)
public:
    RectTransform* content() const { return _content.Get(); }
    void content(RectTransform* r) { _content = r; }
    // The view's rectangle: the viewport when set, else the scroll view's own.
    RectTransform* viewport() const;
    void viewport(RectTransform* r) { _viewport = r; }
    bool horizontal() const { return _horizontal; }
    void horizontal(bool v) { _horizontal = v; }
    bool vertical() const { return _vertical; }
    void vertical(bool v) { _vertical = v; }

    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void verticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void horizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    Vector2 normalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }
    void normalizedPosition(Vector2 v);
    // Headless scrolling has no momentum; kept for callers that stop it.
    void StopMovement() {}

    DesignerEvent<Vector2>& onValueChanged() { return _onValueChanged; }

private:
    // The content's and the view's extents along an axis, in the view's local space.
    bool Extents(int axis, float& contentMin, float& contentSize, float& viewMin, float& viewSize) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    DesignerEvent<Vector2> _onValueChanged;
};

}  // namespace engine::ui

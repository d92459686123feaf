#pragma once
#include "engine/core/Vector.h"
#include "engine/object/AnchoredTransform.h"
#include "engine/tween/Ease.h"
#include "foundation/ui/UIElementAnim.h"

// Moves an element's anchored position between where it hides and where it shows. Every move
// starts from its own starting point, wherever the element stands, so a repeated show replays
// the whole move.
class UIMove : public UIElementAnim {
    RINGLET_TYPE(UIMove, UIElementAnim)
public:
    void Show() override;
    void Hide() override;
    void Hide(float duration);
    void HideImmediate();

    engine::Vector3 _HidePos() const { return _hidePos; }
    engine::Vector3 _ShowPos() const { return _showPos; }
    bool IsShow() const { return _isShow; }

protected:
    void OnCreate() override;

private:
    void MoveBetween(engine::Vector3 from, engine::Vector3 to, float duration);

    engine::Vector3 _hidePos;
    engine::Vector3 _showPos;
    engine::Ease _ease = engine::Ease::Linear;
    bool _isShow = false;
    engine::Ref<engine::AnchoredTransform> m_curTrf;
};

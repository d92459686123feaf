#pragma once
#include "engine/core/Vector.h"
#include "engine/object/Transform.h"
#include "engine/tween/Ease.h"
#include "foundation/ui/UIElementAnim.h"

// Scales an element between its hidden and shown local scales, each time from the far end.
class UIScale : public UIElementAnim {
    RINGLET_TYPE(UIScale, UIElementAnim)
public:
    void Show() override;
    void Hide() override;

    engine::Vector3 _HidePos() const { return _hidePos; }
    engine::Vector3 _ShowPos() const { return _showPos; }

protected:
    void OnCreate() override;

private:
    void ScaleBetween(engine::Vector3 from, engine::Vector3 to);

    engine::Vector3 _hidePos;
    engine::Vector3 _showPos;
    engine::Ease _ease = engine::Ease::Linear;
    engine::Ref<engine::Transform> m_curTrf;
};

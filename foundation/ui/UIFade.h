#pragma once
#include "engine/core/Color.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "foundation/ui/UIElementAnim.h"

// Fades an element's image in from its hidden colour. Hiding leaves the image as it is: the
// panel's canvas group takes the whole panel away at the end of its hide.
class UIFade : public UIElementAnim {
    RINGLET_TYPE(UIFade, UIElementAnim)
public:
    void Show() override;
    void Hide() override {}

protected:
    void OnCreate() override;

private:
    engine::Color _hideValue;
    engine::Color _showValue;
    engine::Ease _ease = engine::Ease::Linear;
    engine::Ref<engine::ui::Image> m_curImg;
};

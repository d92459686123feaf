#include "foundation/ui/UIFade.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tween.h"

RINGLET_DEFINE_TYPE(UIFade, "UIFade") {
    type.Field("_hideValue", &UIFade::_hideValue);
    type.Field("_showValue", &UIFade::_showValue);
    type.Field("_ease", &UIFade::_ease);
}

void UIFade::Awake() { m_curImg = GetComponent<engine::ui::Image>(); }

void UIFade::Show() {
    if (!IsActiveElement()) return;
    if (!m_curImg) m_curImg = GetComponent<engine::ui::Image>();
    engine::ui::Image* img = m_curImg.Get();
    if (!img) return;
    // A fresh tween on every show: a finished tween is gone, and each show is to run the whole
    // fade from the hidden colour again.
    engine::Tweener fade = engine::Tween::To(
        img, [img] { return img->color(); }, [img](engine::Color c) { img->color(c); }, _showValue, Duration());
    fade.SetEase(_ease).ChangeValues(_hideValue, _showValue);
    Replace(fade);
}

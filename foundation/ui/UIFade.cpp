#include "foundation/ui/UIFade.h"

#include "engine/object/SceneObject.h"
#include "engine/tween/Tween.h"

RINGLET_DEFINE_TYPE(UIFade, "UIFade") {
    type.Field("_hideValue", &UIFade::_hideValue);
    type.Field("_showValue", &UIFade::_showValue);
    type.Field("_ease", &UIFade::_ease);
}

void UIFade::OnCreate() { m_curImg = GetComponent<engine::ui::Image>(); }

void UIFade::Show() {
    if (!IsActiveElement()) return;
    if (!m_curImg) m_curImg = GetComponent<engine::ui::Image>();
    engine::ui::Image* img = m_curImg.Get();
    if (!img) return;
    // A fresh tween on every show: a finished tween is gone, and each show is to run the whole
    // fade from the hidden colour again.
    engine::TweenHandle fade = engine::Tween::To(
        img, [img] { return img->GetColor(); }, [img](engine::Color c) { img->SetColor(c); }, _showValue, Duration());
    fade.SetEase(_ease).ChangeValues(_hideValue, _showValue);
    Replace(fade);
}

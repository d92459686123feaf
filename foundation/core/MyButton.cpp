#include "foundation/core/MyButton.h"

RINGLET_DEFINE_TYPE(MyButton, "MyLib.MyButton") {
    type.Field("_button", &MyButton::_button);
    type.Field("_images", &MyButton::_images);
}

void MyButton::SetInteractable(bool interactable) {
    if (!_button) return;
    _button->interactable(interactable);
    if (_button->transition() != engine::ui::Transition::ColorTint) return;
    engine::Color c = interactable ? _button->colors().normalColor : _button->colors().disabledColor;
    for (auto& image : _images)
        if (image) image->color(c);
}

void MyButton::Reset() {
    _button = GetComponent<engine::ui::Button>();
    _images.clear();
    for (auto* image : GetComponentsInChildren<engine::ui::Image>()) _images.emplace_back(image);
}

/*
 * Passes the interactable flag to a button and, under a colour tint, paints the collected images
 * to match.
 */
#include "foundation/core/MyButton.h"

RINGLET_DEFINE_TYPE(MyButton, "MyLib.MyButton") {
    type.Field("_button", &MyButton::_button);
    type.Field("_images", &MyButton::_images);
}

void MyButton::SetInteractable(bool interactable) {
    if (!_button) return;
    _button->SetInteractable(interactable);
    // The flag is already set here; other transitions just leave the images' colours alone.
    if (_button->GetTransition() != engine::ui::Transition::ColorTint) return;
    engine::Color c = interactable ? _button->GetStateColors().normalColor : _button->GetStateColors().disabledColor;
    for (auto& image : _images)
        if (image) image->SetColor(c);
}

void MyButton::Reset() {
    _button = GetComponent<engine::ui::Button>();
    // Clearing first keeps a repeated Reset from listing images twice.
    _images.clear();
    for (auto* image : FindAllInChildren<engine::ui::Image>()) _images.emplace_back(image);
}

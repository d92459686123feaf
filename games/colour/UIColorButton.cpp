/*
 * Joins one button to its answer row: a tap gives the feedback and hands the row this button's
 * index, and colour reads and writes go to the image, with an unset reference skipped.
 */
#include "games/colour/UIColorButton.h"

#include "games/colour/ColorGameServices.h"
#include "games/colour/UIColorAnswer.h"

RINGLET_DEFINE_TYPE(UIColorButton, "UIColorButton") {
    type.Field("_button", &UIColorButton::_button)
        .Field("_colorImage", &UIColorButton::_colorImage)
        .Field("_colorAnswer", &UIColorButton::_colorAnswer)
        .Field("_index", &UIColorButton::_index);
    type.Method("Select_OnClick", &UIColorButton::Select_OnClick);
}

void UIColorButton::Select_OnClick() {
    ColorGameServices::ButtonFeedback();
    if (auto* row = _colorAnswer.Get()) row->SelectColorButton(_index);
}

void UIColorButton::SetColor(engine::Color color) {
    if (auto* image = _colorImage.Get()) image->SetColor(color);
}

engine::Color UIColorButton::GetColor() const {
    auto* image = _colorImage.Get();
    return image ? image->GetColor() : engine::Color{};
}

// An unset image answers false first, so the default colour GetColor then returns cannot count as
// a match.
bool UIColorButton::IsCorrect(engine::Color color) const { return _colorImage && GetColor() == color; }

void UIColorButton::Interactable(bool value) {
    if (auto* button = _button.Get()) button->SetInteractable(value);
}

#pragma once
#include "engine/core/Color.h"
#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class UIColorAnswer;

// One colour of the answer row: its image shows the colour, its tap picks it.
class UIColorButton : public engine::Script {
    RINGLET_TYPE(UIColorButton, engine::Script)
public:
    // Wired to the button: the light haptic, the click sound, then the row hears the pick.
    void Select_OnClick();
    void SetColor(engine::Color color);
    engine::Color GetColor() const;
    // Whether the image shows `color`, by the engine's colour equality.
    bool IsCorrect(engine::Color color) const;
    void Interactable(bool value);
    int Index() const { return _index; }
    engine::ui::Button* GetButton() const { return _button.Get(); }

private:
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Image> _colorImage;
    engine::Ref<UIColorAnswer> _colorAnswer;
    int _index = 0;
};

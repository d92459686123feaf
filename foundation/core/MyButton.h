#pragma once
#include <vector>

#include "engine/object/Script.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// A button whose child images follow its interactable state (under a colour-tint transition).
class MyButton : public engine::Script {
    RINGLET_TYPE(MyButton, engine::Script)
public:
    bool Interactable() const { return _button && _button->Interactable(); }
    void SetInteractable(bool interactable);

protected:
    // Design time: take the button here and every active image under it.
    void Reset() override;

private:
    engine::Ref<engine::ui::Button> _button;
    std::vector<engine::Ref<engine::ui::Image>> _images;
};

#pragma once
#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "engine/ui/Button.h"

namespace Zorvat::GoogleMobileAds {

// Opens the privacy-options form when the button on its scene object is clicked.
class ButtonPrivacyOption : public engine::Script {
    RINGLET_TYPE(ButtonPrivacyOption, engine::Script)
protected:
    void OnCreate() override;

private:
    void OnButtonClicked();

    engine::Ref<engine::ui::Button> _btn;
};

}  // namespace Zorvat::GoogleMobileAds

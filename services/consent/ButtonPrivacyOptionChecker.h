#pragma once
#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "engine/ui/DesignerEvent.h"
#include "services/consent/ButtonPrivacyOption.h"

namespace Zorvat::GoogleMobileAds {

// Shows the privacy button exactly while the consent service requires privacy options, and
// tells the screen through its designer events. Put it on an object that stays active: hiding
// the button must not stop the checker from hearing that it is to be shown again.
class ButtonPrivacyOptionChecker : public engine::Script {
    RINGLET_TYPE(ButtonPrivacyOptionChecker, engine::Script)
public:
    void UpdateStatusButton();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<ButtonPrivacyOption> _buttonPrivacyOption;
    engine::ui::DesignerEvent<> _onButtonStatusOn;
    engine::ui::DesignerEvent<> _onButtonStatusOff;
};

}  // namespace Zorvat::GoogleMobileAds

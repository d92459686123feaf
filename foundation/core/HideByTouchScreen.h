#pragma once
#include "engine/object/Script.h"
#include "engine/ui/DesignerEvent.h"

// Hides its own object at the first touch that comes once it has been shown for a while.
class HideByTouchScreen : public engine::Script {
    RINGLET_TYPE(HideByTouchScreen, engine::Script)

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::ui::DesignerEvent<> _onHide;
    float _timeCheckAfterEnable = 1.5f;
    float _timeActive = 0;
};

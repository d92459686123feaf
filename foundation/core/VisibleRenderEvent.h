#pragma once
#include "engine/object/Script.h"
#include "engine/ui/DesignerEvent.h"

// Tells designers when its object's drawer comes into any camera's view and when it leaves them all.
class VisibleRenderEvent : public engine::Script {
    RINGLET_TYPE(VisibleRenderEvent, engine::Script)

protected:
    void OnInView() override;
    void OnOutOfView() override;

private:
    engine::ui::DesignerEvent<> _eventOnVisible;
    engine::ui::DesignerEvent<> _eventOnInvisible;
};

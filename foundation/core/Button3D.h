#pragma once
#include "engine/object/Script.h"
#include "engine/ui/DesignerEvent.h"
#include "engine/world/IColliderTouchReceiver.h"

// A button in the world: a press on its object's collider that is released over the same
// collider raises its designer event.
class Button3D : public engine::Script, public engine::IColliderTouchReceiver {
    RINGLET_TYPE(Button3D, engine::Script)
public:
    void OnColliderReleased(const engine::ColliderTouch& touch) override;

private:
    engine::ui::DesignerEvent<> _event;
};

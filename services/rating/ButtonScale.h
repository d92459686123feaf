#pragma once
#include "engine/core/Vector.h"
#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "engine/object/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/EventHandlers.h"

namespace KX::Rate {

// Grows a button while a finger holds it and shrinks it back when the finger lifts or slides
// off, on real time so that it answers over a paused game too.
class ButtonScale : public engine::Script,
                    public engine::ui::IPressReceiver,
                    public engine::ui::IReleaseReceiver,
                    public engine::ui::IExitReceiver,
                    public engine::ui::IEnterReceiver {
    RINGLET_TYPE(ButtonScale, engine::Script)
public:
    void OnPressed(engine::ui::PointerEvent& eventData) override;
    void OnReleased(engine::ui::PointerEvent& eventData) override;
    void OnExited(engine::ui::PointerEvent& eventData) override;
    void OnEntered(engine::ui::PointerEvent& eventData) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ScaleUp();
    void ScaleDown();
    void ScaleTo(float value);

    engine::Ref<engine::Transform> _tfTarget;
    // The resting scale, then the pressed one.
    engine::Vector2 _scaleValue{1.0f, 1.1f};
    // Scale units per second.
    float _scaleSpeed = 1;
    bool _playSound = true;
    bool _isDown = false;
    engine::TweenHandle _tween;
};

}  // namespace KX::Rate

#pragma once
#include "engine/tween/TweenCore.h"

namespace engine {

// A delayed call, or a callback inside a sequence: a tween with nothing to animate whose
// completion is the point (its OnComplete holds the call).
class CallTween final : public TweenCore {
public:
    CallTween() { SetEase(Ease::Linear); }
    bool Step(float dt) override { return StepFully(dt); }
};

}  // namespace engine

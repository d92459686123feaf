#pragma once
#include "engine/loop/Routine.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "foundation/core/MyBehaviour.h"

namespace MyLib {

// A self-running curtain: kept across scenes, it fades the image of its canvas in, holds it and
// fades it out once (half a second each, game time), then removes its own object.
class CanvasTransition : public MyBehaviour {
    RINGLET_TYPE(CanvasTransition, MyBehaviour)
public:
    engine::ui::Canvas* loaderCanvas() const { return GetComponent<engine::ui::Canvas>(); }

protected:
    void OnCreate() override;
    void Start() override;

private:
    engine::Routine TransitionScene(float duration);
};

}  // namespace MyLib

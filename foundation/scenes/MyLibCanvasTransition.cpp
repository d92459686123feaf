/*
 * Runs the whole curtain as one routine started from Start. With a duration of 1, each of the
 * three phases takes 0.5 seconds, 1.5 in all, and the owner is destroyed after that.
 */
#include "foundation/scenes/MyLibCanvasTransition.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"
#include "foundation/scenes/CurtainFade.h"

namespace MyLib {

RINGLET_DEFINE_TYPE(CanvasTransition, "MyLib.CanvasTransition") {}

void CanvasTransition::OnCreate() {
    MyBehaviour::OnCreate();
    engine::Object::KeepAcrossScenes(Owner());
}

void CanvasTransition::Start() {
    MyBehaviour::Start();
    StartRoutine(TransitionScene(1));
}

engine::Routine CanvasTransition::TransitionScene(float duration) {
    engine::ui::Canvas* canvas = loaderCanvas();
    // Without a canvas or an image the fades get null, and the routine still goes on to remove the
    // object.
    engine::ui::Image* image = canvas ? canvas->GetComponent<engine::ui::Image>() : nullptr;
    const float half = duration * 0.5f;
    co_await CurtainFade::Run(image, true, half);
    co_await engine::WaitGameSeconds(half);
    co_await CurtainFade::Run(image, false, half);
    co_await engine::WaitFrameEnd();
    engine::Object::Destroy(Owner());
}

}  // namespace MyLib

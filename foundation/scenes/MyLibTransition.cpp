/*
 * Changes scenes in two independent ways. The first builds a component with its own canvas, which
 * outlives scene loads; a routine fades a colour overlay in on it, asks for the load at half time,
 * fades out and destroys the canvas. The second uses neither canvas nor component: it holds back
 * the activation of an asynchronous load, lets the caller's callbacks draw the fade, and polls the
 * operation in real time until it is done.
 */
#include "foundation/scenes/MyLibTransition.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoading.h"
#include "engine/ui/Canvas.h"
#include "foundation/scenes/CurtainFade.h"
#include "foundation/scenes/SolidColorImage.h"

namespace MyLib {

RINGLET_DEFINE_TYPE(Transition, "MyLib.Transition") {}

using engine::DelayClock;
using engine::SceneLoading;
using engine::Tasks::Delay;

namespace {

constexpr double kPollSeconds = 0.010;

}  // namespace

void Transition::OnCreate() {
    MyBehaviour::OnCreate();
    auto canvasObject = engine::SceneObject::CreateUI("TransitionCanvas");
    auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    canvas->SetMode(engine::ui::CanvasMode::ScreenOverlay);
    canvas->SetSortingOrder(1000);
    // RunFade's load replaces every open scene, so without this the canvas would go halfway and
    // the fade out would have nothing to draw on.
    engine::Object::KeepAcrossScenes(canvasObject.Get());
    _canvas = canvasObject;
}

void Transition::LoadLevel(const std::string& level, float duration, engine::Color color) {
    auto go = engine::SceneObject::CreateUI("Transition");
    auto* transition = go->AddComponent<Transition>();
    transition->StartFade(level, duration, color);
    // OnCreate has made the canvas by now. Under it this object survives the load as well, and
    // goes when RunFade destroys the canvas.
    go->GetTransform()->SetParent(transition->_canvas->GetTransform(), false);
    go->GetTransform()->MoveToLast();
}

void Transition::StartFade(const std::string& level, float duration, engine::Color fadeColor) {
    StartRoutine(RunFade(level, duration, fadeColor));
}

// The name is taken by value because the routine reads it after waits, when the caller's string
// may be gone.
engine::Routine Transition::RunFade(std::string level, float duration, engine::Color fadeColor) {
    const double started = engine::Clock::Get().Monotonic();
    engine::SceneObject* canvasObject = _canvas.Get();
    engine::Transform* canvasTransform = canvasObject->GetTransform();
    auto made = SolidColorImage::Create("Overlay", canvasTransform, fadeColor);
    engine::ui::Image* image = made.image;
    _overlay = image->Owner();
    CurtainFade::SetAlpha(image, 0);
    auto* rect = image->Anchored();
    rect->SetLocalScale({1, 1, 1});
    rect->SetSize(canvasObject->GetComponent<engine::ui::Canvas>()->Anchored()->GetRect().Size());
    rect->MoveToFirst();

    const float half = duration * 0.5f;
    co_await CurtainFade::Run(image, true, half);
    // Lets a frame end with the overlay full, so the swap starts behind it.
    co_await engine::WaitFrameEnd();
    SceneLoading::LoadScene(level, engine::SceneLoadMode::Single);
    co_await CurtainFade::Run(image, false, half);
    co_await engine::WaitFrameEnd();

    engine::Log::Info(engine::Format("Transition to {0} took {1:F3} s", level, engine::Clock::Get().Monotonic() - started));
    engine::Object::Destroy(canvasObject);
}

engine::Task<> Transition::LoadLevel(std::string sceneName, float duration, bool isShowLoading,
                                     std::function<void()> fadeIn, std::function<void()> fadeOut) {
    std::shared_ptr<engine::SceneOperation> op = SceneLoading::LoadAsync(sceneName, engine::SceneLoadMode::Single);
    op->SetActivationAllowed(false);
    co_await Delay(kPollSeconds, DelayClock::RealTime);
    if (isShowLoading) {
        if (fadeIn) fadeIn();
        // The cast drops the fraction: 0.5009 s becomes 500 ms, and the wait is 0.5 s.
        const auto milliseconds = static_cast<long long>(duration * 1000.0f);
        co_await Delay(static_cast<double>(milliseconds) / 1000.0, DelayClock::RealTime);
    }
    op->SetActivationAllowed(true);
    while (!op->IsDone()) co_await Delay(kPollSeconds, DelayClock::RealTime);
    if (isShowLoading && fadeOut) fadeOut();
}

}  // namespace MyLib

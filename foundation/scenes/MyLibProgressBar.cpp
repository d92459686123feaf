#include "foundation/scenes/MyLibProgressBar.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/device/AppEnvironment.h"
#include "engine/object/Find.h"
#include "engine/tween/Tween.h"
#include "foundation/scenes/MyLibSceneTransition.h"

namespace MyLib {

RINGLET_DEFINE_TYPE(ProgressBar, "MyLib.ProgressBar") {
    type.Field("_handle", &ProgressBar::_handle)
        .Field("_progressTxt", &ProgressBar::_progressTxt)
        .Field("_minValue", &ProgressBar::_minValue)
        .Field("_maxValue", &ProgressBar::_maxValue)
        .Field("_currentValue", &ProgressBar::_currentValue)
        .Field("_timer", &ProgressBar::_timer)
        .Field("OnOpen", &ProgressBar::OnOpen);
    type.Method("LoadProgress", &ProgressBar::LoadProgress).Method("Connected", &ProgressBar::Connected);
}

namespace {

// The shared user-interface manager lives in foundation/ui, which builds on this folder; it is
// reached by its full type name, and its scene transition is the one beside it.
SceneTransition* SharedSceneTransition() {
    const engine::TypeInfo* managerType = engine::TypeRegistry::Find("MyLib.SharedUIManager");
    if (!managerType) return nullptr;
    for (engine::Component* c : engine::FindAll<engine::Component>())
        if (c->GetType().IsA(*managerType)) return c->GetComponent<SceneTransition>();
    return nullptr;
}

}  // namespace

void ProgressBar::OnCreate() {
    MyBehaviour::OnCreate();
    LoadProgress();
    SetValueSlider();
    engine::AppEnvironment::SetTargetFrameRate(60);
    engine::AppEnvironment::SetVSyncCount(0);
}

// The fill's callbacks speak to this bar: they go with it.
void ProgressBar::OnDestroy() {
    MyBehaviour::OnDestroy();
    _fill.Kill();
}

void ProgressBar::SetValueSlider() {
    engine::ui::Slider* slider = _slider();
    if (!slider) return;
    slider->SetMinValue(_minValue);
    slider->SetMaxValue(_maxValue);
    slider->SetValue(_currentValue);
}

void ProgressBar::LoadProgress() {
    engine::ui::Slider* slider = _slider();
    if (!slider) {
        engine::Log::Warning("The progress bar has no slider to fill", this);
        return;
    }
    // One fill at a time: a second one running beside it would end in a second move home.
    _fill.Kill();
    _fill = engine::Tween::To(
                slider, [slider] { return slider->GetValue(); }, [slider](float v) { slider->SetValue(v); }, _maxValue,
                _timer)
                .SetEase(engine::Ease::Flash)
                .OnUpdate([this] { ShowProgress(); })
                .OnComplete([this] {
                    engine::Tween::DelayedCall(0.5f, [this] { MoveHome(); }, true).SetTarget(this);
                });
}

void ProgressBar::ShowProgress() {
    _currentValue = _slider()->GetValue();
    if (_progressTxt) _progressTxt->SetText(engine::Format("{0}%", static_cast<int>(_currentValue)));
}

void ProgressBar::MoveHome() {
    SceneTransition* transition = SharedSceneTransition();
    if (!transition) {
        engine::Log::Warning("No shared user-interface manager with a scene transition to move to Home", this);
        return;
    }
    transition->PerformTransitionAnim("Home", 0);
}

void ProgressBar::Connected() { LoadProgress(); }

engine::Routine ProgressBar::Disconnected() {
    while (_currentValue > 0 && _currentValue < 80) co_await engine::NextFrame();
}

}  // namespace MyLib

/*
 * Runs the count-down as one coroutine whose handle, _countDown, is shared by Show, Hide and the
 * routine itself. Show replaces a running routine and Hide stops it. A routine that reaches its
 * end clears the handle, hides the panel and only then starts the visualizer.
 */
#include "games/quiz/SubPanelCountTimeStartGame.h"

#include <utility>

#include "games/quiz/GameController.h"

RINGLET_DEFINE_TYPE(SubPanelCountTimeStartGame, "SubPanelCountTimeStartGame") {
    type.Field("_txtCount", &SubPanelCountTimeStartGame::_txtCount)
        .Field("_onActiveAction", &SubPanelCountTimeStartGame::_onActiveAction)
        .Field("_onChangeSound", &SubPanelCountTimeStartGame::_onChangeSound);
}

void SubPanelCountTimeStartGame::Show(Callback callBack) {
    SubPanel::Show(std::move(callBack));
    // Without this a second Show would leave two routines writing the same text, and each would
    // start the visualizer.
    StopRoutine(_countDown);
    _countDown = StartRoutine(CountDown());
}

void SubPanelCountTimeStartGame::Hide(Callback callBack) {
    StopRoutine(_countDown);
    SubPanel::Hide(std::move(callBack));
}

engine::Routine SubPanelCountTimeStartGame::CountDown() {
    for (const char* count : {"3", "2", "1"}) {
        SetCount(count);
        co_await engine::WaitGameSeconds(kStepSeconds);
    }
    SetCount(kGoText);
    co_await engine::WaitGameSeconds(kGoSeconds);
    // The handle is cleared and the base Hide called directly, so the routine does not go through
    // the override that stops _countDown, which is itself.
    _countDown = {};
    SubPanel::Hide();
    if (GameController* game = GameController::Instance()) game->StartVisualizer();
}

void SubPanelCountTimeStartGame::SetCount(const char* text) {
    if (_txtCount) _txtCount->SetText(text);
}

void SubPanelCountTimeStartGame::RegisterEvent() {
    if (_onChangeSound)
        _onChangeSound->OnEventRaised +=
            engine::Delegate<void(float)>::Bind(this, &SubPanelCountTimeStartGame::OnChangeSound);
}

void SubPanelCountTimeStartGame::UnRegisterEvent() {
    if (_onChangeSound)
        _onChangeSound->OnEventRaised -=
            engine::Delegate<void(float)>::Bind(this, &SubPanelCountTimeStartGame::OnChangeSound);
}

void SubPanelCountTimeStartGame::OnChangeSound(float value) {
    // Only a value of exactly 0 mutes; 0.2, for example, unmutes.
    if (_sfxShow) _sfxShow->Mute(value == 0);
}

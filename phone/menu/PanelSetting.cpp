/*
 * Couples the settings panel to the quiz state: showing it pauses a playing quiz through QuizGate,
 * and hiding it ends a pause. The button handlers and ShowOverride all go through Show and Hide,
 * so the rule holds for them too. The state is read afresh on each call, and nothing records who
 * paused.
 */
#include "phone/menu/PanelSetting.h"

#include "foundation/core/QuizGate.h"
#include "foundation/persistence/GamePlayManager.h"
#include "phone/menu/ButtonFeedback.h"

RINGLET_DEFINE_TYPE(PanelSetting, "PanelSetting") {
    type.Method("Setting_OnClick", &PanelSetting::Setting_OnClick).Method("Close_OnClick", &PanelSetting::Close_OnClick);
}

namespace {
// False without a GamePlayManager, so Show and Hide then only move the panel.
bool IsState(TypeStateGame state) {
    const GamePlayManager* game = GamePlayManager::I();
    return game && game->StateGame() == state;
}
}  // namespace

void PanelSetting::Show(Callback callBack) {
    PanelBase::Show(std::move(callBack));
    if (IsState(TypeStateGame::Playing)) QuizGate::PauseGame(true);
}

void PanelSetting::Hide(Callback callBack) {
    PanelBase::Hide(std::move(callBack));
    // Any pause ends here, also one that the settings did not make (the offline panel's).
    if (IsState(TypeStateGame::Pause)) QuizGate::PauseGame(false);
}

void PanelSetting::Setting_OnClick() {
    Show();
    ButtonFeedback::Click();
}

void PanelSetting::Close_OnClick() {
    Hide();
    ButtonFeedback::Click();
}

void PanelSetting::ShowOverride(Callback callback) {
    Show(std::move(callback));
    ButtonFeedback::Click();
}

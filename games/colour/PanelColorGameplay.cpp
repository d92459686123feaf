/*
 * Runs a colour round against the save record, which holds the round, the level and each level's
 * status. Show leads to Setup, which picks the round asset, starts a record over that does not fit
 * it and prepares the parts; LoadLevel then puts them on the current level. A pick goes through
 * SelectColor, which plays the video, and the video's end reaches FinishLevel, which stores the
 * result and opens a result view after a delay. NextLevel, ReplayLevel or the skip booster move on
 * from there. Two flags, cleared in LoadLevel, keep a level to one result.
 */
#include "games/colour/PanelColorGameplay.h"

#include <algorithm>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/object/Find.h"
#include "engine/tween/Tween.h"
#include "foundation/persistence/DataManager.h"
#include "foundation/ui/UIController.h"
#include "games/colour/ColorGameServices.h"
#include "games/colour/SubPanelGCLose.h"
#include "games/colour/SubPanelGCWin.h"

RINGLET_DEFINE_TYPE(PanelColorGameplay, "PanelColorGameplay") {
    type.Field("_guessColors", &PanelColorGameplay::_guessColors)
        .Field("_guessColorVideo", &PanelColorGameplay::_guessColorVideo)
        .Field("_characterColorIcon", &PanelColorGameplay::_characterColorIcon)
        .Field("_guessColorProgress", &PanelColorGameplay::_guessColorProgress)
        .Field("_colorAnswer", &PanelColorGameplay::_colorAnswer)
        .Field("_losePanel", &PanelColorGameplay::_losePanel)
        .Field("_winPanel", &PanelColorGameplay::_winPanel)
        .Field("_panelSetting", &PanelColorGameplay::_panelSetting)
        .Field("_skipButton", &PanelColorGameplay::_skipButton)
        .Field("_decreaseButton", &PanelColorGameplay::_decreaseButton)
        .Field("_hintButton", &PanelColorGameplay::_hintButton)
        .Field("_sfxCorrect", &PanelColorGameplay::_sfxCorrect)
        .Field("_sfxWrong", &PanelColorGameplay::_sfxWrong)
        .Field("_onChangeSound", &PanelColorGameplay::_onChangeSound);
    type.Method("SelectColor", &PanelColorGameplay::SelectColor)
        .Method("FinishLevel", &PanelColorGameplay::FinishLevel)
        .Method("Back_OnClick", &PanelColorGameplay::Back_OnClick)
        .Method("Setting_OnClick", &PanelColorGameplay::Setting_OnClick)
        .Method("Skip_OnClick", &PanelColorGameplay::Skip_OnClick)
        .Method("Decrease_OnClick", &PanelColorGameplay::Decrease_OnClick)
        .Method("Hint_OnClick", &PanelColorGameplay::Hint_OnClick);
}

namespace {
constexpr const char* kSettingPanelType = "PanelSetting";
constexpr const char* kHomePanelType = "PanelHome";
constexpr int kDecreaseAmount = 2;
using HideHandler = engine::Delegate<void()>;
using VolumeHandler = engine::Delegate<void(float)>;
}  // namespace

void PanelColorGameplay::OnEnable() {
    // OnEventHide is raised for any panel and does not end with this one, so OnDisable has to take
    // the same object and method pair off again.
    PanelBase::OnEventHide += HideHandler::Bind(this, &PanelColorGameplay::OnAnyPanelHide);
    if (_onChangeSound) _onChangeSound->OnEventRaised += VolumeHandler::Bind(this, &PanelColorGameplay::OnChangeSound);
}

void PanelColorGameplay::OnDisable() {
    PanelBase::OnEventHide -= HideHandler::Bind(this, &PanelColorGameplay::OnAnyPanelHide);
    if (_onChangeSound) _onChangeSound->OnEventRaised -= VolumeHandler::Bind(this, &PanelColorGameplay::OnChangeSound);
}

::GuessColorData* PanelColorGameplay::GuessColorData() const {
    auto* data = DataManager::I();
    // Null without a data manager, so the callers check the pointer. It points into the save data
    // itself: changes made through it are changes to the record.
    return data ? &data->SaveData().GuessColorData : nullptr;
}

int PanelColorGameplay::Progress() const {
    auto* record = GuessColorData();
    return record ? record->Progress() : 0;
}

void PanelColorGameplay::Show(Callback callBack) {
    PanelBase::Show(std::move(callBack));
    ColorGameServices::HideCentreMrec();
    ColorGameServices::ShowBanner();
    Setup();
}

void PanelColorGameplay::Hide(Callback callBack) {
    if (IsShow()) {
        // Killed first, or the result view could still open up to 2.5 s later over whatever screen
        // follows. The guard above keeps a second Hide from ending the video again.
        _delayTween.Kill();
        if (_guessColorVideo) _guessColorVideo->End();
        // The result views go with the screen.
        if (_winPanel && _winPanel->IsShow()) _winPanel->Hide();
        if (_losePanel && _losePanel->IsShow()) _losePanel->Hide();
    }
    PanelBase::Hide(std::move(callBack));
}

GuessColorSO* PanelColorGameplay::GetGuessColorSO(int index) const {
    if (_guessColors.empty()) return nullptr;
    const int last = static_cast<int>(_guessColors.size()) - 1;
    return _guessColors[static_cast<std::size_t>(std::clamp(index, 0, last))].Get();
}

void PanelColorGameplay::Setup() {
    ::GuessColorData* record = GuessColorData();
    if (!record) {
        engine::Log::Warning("PanelColorGameplay: there is no save record to play from", this);
        return;
    }
    _guessColorSO = GetGuessColorSO(record->Round());
    GuessColorSO* asset = _guessColorSO.Get();
    if (!asset || asset->Count() <= 0) {
        engine::Log::Warning("PanelColorGameplay: round " + std::to_string(record->Round()) + " has no levels to play",
                             this);
        return;
    }
    const int count = asset->Count();
    if (record->IsNew()) {
        record->SetupRound(count);
    } else if (static_cast<int>(record->Levels().size()) != count || record->Progress() < 0 ||
               record->Progress() >= count) {
        // A stored round that does not fit its asset (changed content, a damaged record) would
        // reach past the levels: it starts over.
        engine::Log::Warning("PanelColorGameplay: the stored round (" + std::to_string(record->Levels().size()) +
                                 " levels, at level " + std::to_string(record->Progress()) +
                                 ") does not fit round " + std::to_string(record->Round()) + " of " +
                                 std::to_string(count) + " levels; the round starts over",
                             this);
        record->SetupRound(count);
    }
    if (_characterColorIcon) _characterColorIcon->Setup(asset->PreviewSprites());
    if (_guessColorVideo) {
        // The parts get their round before LoadLevel addresses a level in it; the progress is
        // within the asset by now because of the checks above.
        _guessColorVideo->Setup(asset, record->Progress());
        _guessColorVideo->Load();
    }
    if (_colorAnswer) _colorAnswer->Setup(asset);
    LoadLevel();
}

void PanelColorGameplay::LoadLevel() {
    ::GuessColorData* record = GuessColorData();
    if (!record) return;
    // Both flags fall before anything else, so a part-finished event from the earlier level finds
    // no pick and is ignored.
    _isAnswered = false;
    _hasResult = false;
    // Comes before the progress strip reads the levels, so that the strip shows this level as the
    // current one. A level won or lost earlier is open again after this.
    record->CurrentLevel();
    const int level = record->Progress();
    if (_guessColorProgress) _guessColorProgress->LoadLevel(record->Levels());
    if (_characterColorIcon) _characterColorIcon->LoadLevel(level);
    if (_colorAnswer) _colorAnswer->LoadLevel(level);
    if (_guessColorVideo) _guessColorVideo->LoadLevel(level);
    SetBoosters(true, true);
    if (!record->TutorialComplete()) {
        if (_colorAnswer) _colorAnswer->Hint();
        // Has to follow SetBoosters, which has just switched the button on. The hint is already
        // shown for free, so paying for one would gain nothing.
        if (_hintButton) _hintButton->SetInteractable(false);
    }
}

void PanelColorGameplay::NextLevel() {
    ::GuessColorData* record = GuessColorData();
    if (!record) return;
    // In a round of four, going from progress 2 to 3 loads the last level; from 3 to 4 the
    // comparison fails, so the record moves to the next round and Setup fetches its asset.
    record->IncreaseLevel();
    if (_guessColorSO && record->Progress() < _guessColorSO->Count()) {
        LoadLevel();
        return;
    }
    record->NextRound();
    Setup();
}

void PanelColorGameplay::ReplayLevel() {
    if (_guessColorVideo) _guessColorVideo->LoadLevel(Progress());
    LoadLevel();
}

void PanelColorGameplay::SelectColor() {
    // Set before the video plays, because FinishLevel drops a finished part that has no pick.
    _isAnswered = true;
    if (_guessColorVideo) _guessColorVideo->Play(Progress());
    // The skip button is left alone by SetBoosters, so it can still be tapped; its reward checks
    // the state for itself.
    SetBoosters(false, false);
    if (::GuessColorData* record = GuessColorData()) record->SetTutorialComplete(true);
}

void PanelColorGameplay::FinishLevel() {
    // The video may announce a part twice (stopped at the level's time just as it ends) or
    // without a pick; a level has one result.
    if (!_isAnswered || _hasResult) return;
    ::GuessColorData* record = GuessColorData();
    if (!record) return;
    _hasResult = true;
    const bool right = _colorAnswer && _colorAnswer->IsCorrect();
    if (right) {
        _colorAnswer->ShowTickObject();
        // Stored now and not after the delay: leaving during the wait cancels the view but keeps
        // the result.
        record->WinLevel();
        if (_sfxCorrect) _sfxCorrect->PlaySound();
    } else {
        if (_colorAnswer) _colorAnswer->ShowXObject();
        record->LoseLevel();
        if (_sfxWrong) _sfxWrong->PlaySound();
    }
    // The delayed call outlives this method, and the panel may be destroyed meanwhile; the
    // reference is looked up again when the call runs.
    engine::Ref<PanelColorGameplay> self(this);
    _delayTween = engine::Tween::DelayedCall(
                      kResultDelaySeconds,
                      [self, right] {
                          PanelColorGameplay* panel = self.Get();
                          if (!panel) return;
                          if (right) {
                              ColorGameServices::Haptic(engine::HapticPreset::Success);
                              if (auto* win = panel->_winPanel.Get()) win->Show();
                          } else {
                              ColorGameServices::Haptic(engine::HapticPreset::Failure);
                              if (auto* lose = panel->_losePanel.Get()) lose->Show();
                          }
                      },
                      true)
                      .SetTarget(this);
}

void PanelColorGameplay::Back_OnClick() {
    ColorGameServices::ButtonFeedback();
    Hide();
    if (auto* registry = UIController::I()) registry->ShowByKey(kHomePanelType, {});
    ColorGameServices::LogButton("PanelGameGuessColor_Back");
    ColorGameServices::ShowInterstitial("PanelGameGuessColor_Back");
}

PanelBase* PanelColorGameplay::SettingPanel() const {
    if (_panelSetting) return _panelSetting.Get();
    // The search is repeated on each call and its result is not kept, so a host that joins the
    // scene later is found too.
    for (PanelBase* panel : engine::FindAll<PanelBase>(true))
        if (panel->GetType().fullName == kSettingPanelType) return panel;
    return nullptr;
}

void PanelColorGameplay::Setting_OnClick() {
    // Without a settings host nothing would ever resume the level.
    PanelBase* settings = SettingPanel();
    if (!settings) return;
    // CheckPause rather than Pause, so that ReturnPause resumes only a video that was really
    // playing.
    if (_guessColorVideo) _guessColorVideo->CheckPause();
    if (_delayTween.IsPlaying()) _delayTween.Pause();
    // The settings host shows over this screen with its own haptic and click.
    const engine::MethodInfo* showOverride = settings->GetType().FindMethod("ShowOverride");
    if (showOverride && showOverride->call0) {
        showOverride->call0(*settings);
        return;
    }
    settings->Show();
    ColorGameServices::ButtonFeedback();
}

void PanelColorGameplay::OnAnyPanelHide() {
    // Runs for any panel that hides, not just the settings, so each step must be harmless when
    // nothing was paused.
    if (!IsShow()) return;
    if (_guessColorVideo) _guessColorVideo->ReturnPause();
    // Continues the wait where it stopped: paused after 1 s of 2.5, it has 1.5 s left. A finished
    // or killed tween is not touched.
    if (_delayTween.IsActive() && !_delayTween.IsComplete()) _delayTween.Play();
}

void PanelColorGameplay::OnChangeSound(float value) {
    // Only exactly 0 mutes; any other volume, such as 0.01, lifts the mute again.
    const bool mute = value == 0;
    if (_sfxCorrect) _sfxCorrect->Mute(mute);
    if (_sfxWrong) _sfxWrong->Mute(mute);
}

void PanelColorGameplay::SetBoosters(bool decrease, bool hint) {
    if (_decreaseButton) _decreaseButton->SetInteractable(decrease);
    if (_hintButton) _hintButton->SetInteractable(hint);
}

void PanelColorGameplay::UseBooster(const std::string& placement, const std::string& buttonName,
                                    const std::string& itemName, std::function<void(PanelColorGameplay&)> effect) {
    // The effect runs from the reward callback, and only if the panel still exists. The two
    // analytics events do not wait for it, so a declined ad is logged as well.
    ColorGameServices::Click();
    engine::Ref<PanelColorGameplay> self(this);
    ColorGameServices::ShowRewarded(
        [self, effect = std::move(effect)] {
            if (PanelColorGameplay* panel = self.Get()) effect(*panel);
        },
        placement);
    ColorGameServices::LogButton(buttonName);
    ColorGameServices::LogUseItem(itemName);
}

void PanelColorGameplay::Skip_OnClick() {
    ::GuessColorData* record = GuessColorData();
    // Round and level are taken at the tap and compared again when the reward arrives, since the
    // game may have moved on during the ad.
    const int round = record ? record->Round() : 0;
    const int level = Progress();
    UseBooster("Booster_SkipColor", "PanelGameGuessColor_Skip", "SkipColor", [round, level](PanelColorGameplay& panel) {
        ::GuessColorData* data = panel.GuessColorData();
        // A reward that comes once the level has its answer (or on another level, or after
        // leaving) would overwrite the result and advance a second time.
        if (!data || !panel.IsShow() || panel._isAnswered || data->Round() != round || data->Progress() != level) {
            engine::Log::Info("PanelColorGameplay: the skip comes after the level was answered; nothing is skipped",
                              &panel);
            return;
        }
        if (panel._guessColorVideo) panel._guessColorVideo->Pause();
        // A skipped level counts as lost. This must come before NextLevel, which raises the
        // progress, or the loss would go to the wrong level.
        data->LoseLevel();
        panel.NextLevel();
    });
}

void PanelColorGameplay::Decrease_OnClick() {
    UseBooster("Booster_DecreaseColor", "PanelGameGuessColor_Decrease", "DecreaseColor", [](PanelColorGameplay& panel) {
        if (panel._colorAnswer) panel._colorAnswer->DecreaseButton(kDecreaseAmount);
        // Stays off until LoadLevel turns the boosters on again.
        if (panel._decreaseButton) panel._decreaseButton->SetInteractable(false);
    });
}

void PanelColorGameplay::Hint_OnClick() {
    UseBooster("Booster_HintColor", "PanelGameGuessColor_Hint", "HintColor", [](PanelColorGameplay& panel) {
        if (panel._colorAnswer) panel._colorAnswer->Hint();
        panel.SetBoosters(false, false);
    });
}

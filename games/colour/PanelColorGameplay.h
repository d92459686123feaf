#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "foundation/audio/SoundSO.h"
#include "foundation/core/MyButton.h"
#include "foundation/events/EventChannels.h"
#include "foundation/persistence/GuessColorData.h"
#include "foundation/ui/PanelBase.h"
#include "games/colour/GuessColorSO.h"
#include "games/colour/GuessColorVideo.h"
#include "games/colour/UICharacterColorIcon.h"
#include "games/colour/UIColorAnswer.h"
#include "games/colour/UIGuessColorProgress.h"

class SubPanelGCLose;
class SubPanelGCWin;

// The guess-the-colour screen: a round's video level by level. A level stands at its still
// frame with a highlight; the user picks a colour, the video plays on to the next level's start
// and stops, the pick gets a tick or a cross, and 2.5 s later (real time) the win or lose view
// opens. Three boosters paid by rewarded ads skip the level, remove wrong colours or point at
// the right one. Progress lives in the save record, so a later visit goes on at the same level.
class PanelColorGameplay : public PanelBase {
    RINGLET_TYPE(PanelColorGameplay, PanelBase)
public:
    // Seconds of real time between a level's result and its result view.
    static constexpr float kResultDelaySeconds = 2.5f;

    void Show(Callback callBack = {}) override;
    void Hide(Callback callBack = {}) override;

    void Setup();
    void LoadLevel();
    void NextLevel();
    void ReplayLevel();
    // The round asset of `index`, clamped to the assets there are; none without assets.
    GuessColorSO* GetGuessColorSO(int index) const;
    // The colour row's selection event.
    void SelectColor();
    // The video's part-finished event.
    void FinishLevel();

    void Back_OnClick();
    void Setting_OnClick();
    void Skip_OnClick();
    void Decrease_OnClick();
    void Hint_OnClick();

    // The settings host the settings button opens, when the scene does not name it.
    void SetPanelSetting(PanelBase* panel) { _panelSetting = panel; }
    GuessColorSO* CurrentRound() const { return _guessColorSO.Get(); }
    GuessColorVideo* Video() const { return _guessColorVideo.Get(); }
    UIColorAnswer* ColorAnswer() const { return _colorAnswer.Get(); }
    // A result is pending or shown for the current level.
    bool IsAnswered() const { return _isAnswered; }
    const engine::TweenHandle& DelayTween() const { return _delayTween; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ::GuessColorData* GuessColorData() const;
    int Progress() const;
    // The settings host of the scene, set in the scene or found by its type name; none while the
    // scene has none.
    PanelBase* SettingPanel() const;
    void OnAnyPanelHide();
    void OnChangeSound(float value);
    void SetBoosters(bool decrease, bool hint);
    // The click, a rewarded ad whose reward runs `effect`, and the two analytics events.
    void UseBooster(const std::string& placement, const std::string& buttonName, const std::string& itemName,
                    std::function<void(PanelColorGameplay&)> effect);

    std::vector<engine::Ref<GuessColorSO>> _guessColors;
    engine::Ref<GuessColorVideo> _guessColorVideo;
    engine::Ref<UICharacterColorIcon> _characterColorIcon;
    engine::Ref<UIGuessColorProgress> _guessColorProgress;
    engine::Ref<UIColorAnswer> _colorAnswer;
    engine::Ref<SubPanelGCLose> _losePanel;
    engine::Ref<SubPanelGCWin> _winPanel;
    engine::Ref<PanelBase> _panelSetting;
    engine::Ref<MyButton> _skipButton;
    engine::Ref<MyButton> _decreaseButton;
    engine::Ref<MyButton> _hintButton;
    engine::Ref<SoundSO> _sfxCorrect;
    engine::Ref<SoundSO> _sfxWrong;
    engine::Ref<FloatEventChannelSO> _onChangeSound;
    engine::Ref<GuessColorSO> _guessColorSO;
    engine::TweenHandle _delayTween;
    // A colour was picked on the current level; its result then comes once.
    bool _isAnswered = false;
    bool _hasResult = false;
};

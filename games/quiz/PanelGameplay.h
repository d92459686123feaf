/*
 * Declares the quiz screen, its scene parts and the event channels that tie it to the rest of the
 * quiz. Most private methods are handlers for those channels or routines they start, and the panel
 * also raises several of the channels it listens to, so one of its steps often reaches the next
 * through an event. References may be unset, and the handlers test them before use.
 */
#pragma once
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/audio/SoundSO.h"
#include "foundation/core/MyButton.h"
#include "foundation/events/EventChannels.h"
#include "foundation/ui/PanelBase.h"
#include "games/quiz/LevelEventChannelSO.h"
#include "games/quiz/SubPanelCountTimeStartGame.h"
#include "games/quiz/SubPanelLose.h"
#include "games/quiz/SubPanelQuestDone.h"
#include "games/quiz/SubPanelWin.h"
#include "games/quiz/UIItemQuest.h"
#include "games/quiz/UIItemQuestSOEventChannelSO.h"

// A forward declaration is enough for the pointer and the reference below; the source file
// includes the full type.
class GameController;

// The voice-quiz screen: the level's questions on answer cards, the current question's hint
// picture, a count-down, the waveform while the voice plays, then the reply timer and three
// boosters paid by rewarded ads. It only follows the quiz's events and raises its own; the
// rules are the controller's.
class PanelGameplay : public PanelBase {
    RINGLET_TYPE(PanelGameplay, PanelBase)
public:
    static constexpr const char* kChooseAnswerTitle = "Choose your answer";
    static constexpr const char* kHomePanel = "PanelHome";
    // Waits are in seconds of game time.
    static constexpr double kAnswerStageDelaySeconds = 1.0;
    static constexpr double kReloadDelaySeconds = 1.0;
    // Compared with the time left, not the time passed.
    static constexpr float kWarningSeconds = 3.5f;
    static constexpr float kTitlePulseScale = 1.2f;
    // Length of half a beat, so a full one takes a second.
    static constexpr float kTitlePulseSeconds = 0.5f;

    // Shows, then loads the controller's current level, whose level event lays out the cards.
    void Show(Callback callBack = {}) override;
    // A shown screen first tells the quiz it is left.
    void Hide(Callback callBack = {}) override;

    void BtnSwap_OnClick();
    void BtnDecrease_OnClick();
    void BtnMasterHint_OnClick();

    // "mm:ss" of whole minutes and seconds.
    static std::string FormatTime(float seconds);
    // Seconds left to reply. The last frame's step can take it slightly below 0, for example from
    // 0.01 to -0.006.
    float CountTime() const { return _countTime; }
    const QuestList& Quests() const { return _quests; }

protected:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // May return null when no controller exists.
    GameController* Controller();
    void Subscribe(bool on);

    void InitLevel(const QuestList& list);
    // Deals a shuffled copy of the list to the cards and resets the stage; isShowAds asks for the
    // normal banner.
    void InitItemQuest(const QuestList& list, bool isShowAds);
    void OnPlaySoundStart();
    engine::Routine AnswerStageStart();
    void TitlePulse();
    void ActiveTimer();
    engine::Routine ReplyTimer();
    // Takes the chosen question, or null when the stage ends without one.
    void StopTimer(UIItemQuestSO* question);
    void OnDoneQuest();
    void OnNextQuest();
    void OnRandomQuest();
    void OnReloadQuest();
    engine::Routine Reload();
    void OnGameWin();
    void OnGameLose();
    // Can run repeatedly, since each sub-panel is tested for being shown first.
    void StopScreen();
    void OnChangeSound(float value);
    void OnBackClick();
    void RefillTime();
    void OnSwapReward();
    void OnDecreaseReward();
    void OnMasterHintReward();
    void ShowBoosters(bool shown);
    void SetShown(engine::Component* part, bool shown);
    void HideLeftResults();

    engine::Ref<engine::SceneObject> _waveformObject;
    engine::Ref<engine::ui::Slider> _timer;
    engine::Ref<engine::ui::Image> _imgHint;
    engine::Ref<engine::ui::Text> _txtTitleLevel;
    engine::Ref<engine::ui::Text> _txtTime;
    // Its length sets how many questions are dealt at once; empty entries are skipped.
    std::vector<engine::Ref<UIItemQuest>> _itemQuests;
    engine::Ref<SubPanelCountTimeStartGame> _subPanelCountTimeStartGame;
    engine::Ref<SubPanelQuestDone> _subPanelQuestDone;
    engine::Ref<SubPanelWin> _subPanelWin;
    engine::Ref<SubPanelLose> _subPanelLose;
    engine::Ref<engine::ui::Button> _btnBack;
    engine::Ref<engine::ui::Button> _btnSettings;
    engine::Ref<MyButton> _btnSwap;
    engine::Ref<MyButton> _btnDecrease;
    engine::Ref<MyButton> _btnMasterHint;
    engine::Ref<SoundSO> _sfxStart;
    engine::Ref<SoundSO> _sfxWarning;
    engine::Ref<SoundSO> _sfxDone;
    engine::Ref<SoundSO> _sfxWin;
    engine::Ref<SoundSO> _sfxLose;
    // The panel listens to all the channels below. It also raises _onActiveAction, _onRandomQuest,
    // _onGameLose, _onGameQuit and _onChooseAnswer, so its own handlers run as part of those
    // calls.
    engine::Ref<VoidEventChannelSO> _onPlaySoundStart;
    engine::Ref<VoidEventChannelSO> _onActiveAction;
    engine::Ref<VoidEventChannelSO> _onDoneQuest;
    engine::Ref<VoidEventChannelSO> _onNextQuest;
    engine::Ref<VoidEventChannelSO> _onRandomQuest;
    engine::Ref<VoidEventChannelSO> _onReloadQuest;
    engine::Ref<VoidEventChannelSO> _onGameWin;
    engine::Ref<VoidEventChannelSO> _onGameLose;
    engine::Ref<VoidEventChannelSO> _onGameQuit;
    engine::Ref<LevelEventChannelSO> _onLoadLevel;
    engine::Ref<UIItemQuestSOEventChannelSO> _onChooseAnswer;
    engine::Ref<FloatEventChannelSO> _onChangeSound;
    // Set in OnCreate and never cleared.
    bool _isStart = false;
    engine::Ref<GameController> _gameController;
    // Questions dealt for the level, which later rounds shuffle again instead of asking the level
    // for them.
    QuestList _quests;
    // Set from the slider's maximum when ReplyTimer starts, so a value left from an earlier
    // question does not carry over.
    float _countTime = 0;
};

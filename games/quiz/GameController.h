#pragma once
#include <string>

#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/core/QuizGate.h"
#include "foundation/core/TypeStateGame.h"
#include "foundation/events/EventChannels.h"
#include "games/quiz/LevelEventChannelSO.h"
#include "games/quiz/LevelSO.h"
#include "games/quiz/UIItemQuestSOEventChannelSO.h"

class AudioController;
class LevelController;

// The voice quiz's one controller: it keeps the current level and question and the questions
// solved in the level, judges answers, picks the next question, completes levels and raises
// the quiz's events. The screens below the games pause and resume it through the quiz gate.
class GameController : public MonoSingleton<GameController>, public IQuizControl {
    RINGLET_TYPE(GameController, MonoSingleton<GameController>)
public:
    static constexpr double kDoneDelaySeconds = 3.0;
    static constexpr double kLoseDelaySeconds = 0.5;
    static constexpr double kWinDelaySeconds = 0.2;
    // A setting: when present, the card order of every level follows this seed.
    static constexpr const char* kSeedSetting = "quiz/seed";

    // The stored solved flag of a question position in the current level.
    static std::string QuestIndexKey(int position) { return "QuestIndex_" + std::to_string(position); }

    void LoadLevel();
    bool CheckQuestDone(const UIItemQuestSO* question) const;
    bool CheckLevelCompleted() const;
    void StartVisualizer();
    void StopGame();
    void NextLevel();
    // Hides half of the unsolved cards, rounded down, never the right one.
    void Decrease();
    // Hides every card but the right one.
    void MasterHint();
    void PauseGame(bool state) override;

    float ReplyTime() const { return _replyTime; }
    LevelSO* CurLevel() const { return _curLevel.Get(); }
    UIItemQuestSO* CurQuest() const { return _curQuest.Get(); }
    int QuestIndex() const { return _questIndex; }
    const QuestList& QuestDones() const { return _questDones; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void InitInstance() override;
    void RegisterEvent() override;
    void UnRegisterEvent() override;

private:
    LevelController* Levels();
    AudioController* Audio();
    // The current level's questions; empty without a level.
    const QuestList& Quests() const;
    int QuestCount() const { return static_cast<int>(Quests().size()); }

    void GetLevelData();
    void LoadQuest(LevelSO* level);
    void LoadRandomQuest();
    void ChooseAnswer(UIItemQuestSO* question);
    engine::Routine JudgeAnswer(engine::Ref<UIItemQuestSO> question);
    void NextQuest();
    engine::Routine NextQuestStep();
    void SkipQuest();
    void ClearLevelData();
    void LogLevelEvent(const std::string& eventName) const;
    void SetGameState(TypeStateGame state);

    float _replyTime = 10;
    engine::Ref<VoidEventChannelSO> _onDoneQuest;
    engine::Ref<VoidEventChannelSO> _onNextQuest;
    engine::Ref<VoidEventChannelSO> _onRandomQuest;
    engine::Ref<VoidEventChannelSO> _onReloadQuest;
    engine::Ref<VoidEventChannelSO> _onSkipQuest;
    engine::Ref<LevelEventChannelSO> _onLoadLevel;
    engine::Ref<VoidEventChannelSO> _onGameWin;
    engine::Ref<VoidEventChannelSO> _onGameLose;
    engine::Ref<VoidEventChannelSO> _onGameQuit;
    engine::Ref<UIItemQuestSOEventChannelSO> _onChooseAnswer;
    engine::Ref<UIItemQuestSOEventChannelSO> _onCheckAnswer;
    engine::Ref<UIItemQuestSOEventChannelSO> _onHideAnswer;
    engine::Ref<LevelSO> _curLevel;
    engine::Ref<UIItemQuestSO> _curQuest;
    engine::Ref<LevelController> _levelController;
    engine::Ref<AudioController> _audioController;
    QuestList _questDones;
    int _questIndex = 0;
};

/*
 * Runs a quiz level from its stored progress to its win or loss. LoadLevel fetches the level,
 * rebuilds the solved list from the stored flags, picks a question and announces the level;
 * answers, skips and moves to the next question then arrive over event channels. Judging and level
 * completion are routines, because their result events follow after a delay, and StopGame cancels
 * them. The question index and the current question have to change together, since a right answer
 * is stored under the index and not under the question.
 */
#include "games/quiz/GameController.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/object/Find.h"
#include "foundation/audio/MyLibAudioManager.h"
#include "foundation/core/CustomDebug.h"
#include "foundation/core/Extension.h"
#include "foundation/persistence/GamePlayManager.h"
#include "foundation/persistence/PrefManager.h"
#include "games/quiz/AudioController.h"
#include "games/quiz/LevelController.h"
#include "services/analytics/AnalyticsManager.h"

using engine::Delegate;

RINGLET_DEFINE_TYPE(GameController, "GameController") {
    type.Field("_replyTime", &GameController::_replyTime)
        .Field("_onDoneQuest", &GameController::_onDoneQuest)
        .Field("_onNextQuest", &GameController::_onNextQuest)
        .Field("_onRandomQuest", &GameController::_onRandomQuest)
        .Field("_onReloadQuest", &GameController::_onReloadQuest)
        .Field("_onSkipQuest", &GameController::_onSkipQuest)
        .Field("_onLoadLevel", &GameController::_onLoadLevel)
        .Field("_onGameWin", &GameController::_onGameWin)
        .Field("_onGameLose", &GameController::_onGameLose)
        .Field("_onGameQuit", &GameController::_onGameQuit)
        .Field("_onChooseAnswer", &GameController::_onChooseAnswer)
        .Field("_onCheckAnswer", &GameController::_onCheckAnswer)
        .Field("_onHideAnswer", &GameController::_onHideAnswer);
    type.Method("LoadLevel", &GameController::LoadLevel)
        .Method("StartVisualizer", &GameController::StartVisualizer)
        .Method("StopGame", &GameController::StopGame)
        .Method("NextLevel", &GameController::NextLevel)
        .Method("Decrease", &GameController::Decrease)
        .Method("MasterHint", &GameController::MasterHint)
        .Method("PauseGame", &GameController::PauseGame);
}

namespace {
// Gives Quests() something that outlives the call to return by reference when there is no level.
const QuestList kNoQuests;
}  // namespace

void GameController::OnCreate() {
    MonoSingleton<GameController>::OnCreate();
    if (!IsAlive()) return;  // a duplicate, already gone
    // Installing after the duplicate check keeps a discarded second controller from taking the
    // gate over from the live one.
    QuizGate::Install(this);
}

void GameController::OnDestroy() {
    QuizGate::Uninstall(this);
    MonoSingleton<GameController>::OnDestroy();
}

void GameController::InitInstance() {
    _levelController = LevelController::Instance();
    _audioController = AudioController::Instance();
}

// Asks for the instance again whenever the held reference is empty, so a controller that was not
// there at InitInstance can still be picked up. The result may be null, and callers test for it.
// Audio() works the same way.
LevelController* GameController::Levels() {
    if (!_levelController) _levelController = LevelController::Instance();
    return _levelController.Get();
}

AudioController* GameController::Audio() {
    if (!_audioController) _audioController = AudioController::Instance();
    return _audioController.Get();
}

// Channels are optional, so each one is tested first. UnRegisterEvent has to mirror this list
// binding for binding, or a channel would go on calling this object.
void GameController::RegisterEvent() {
    if (_onNextQuest) _onNextQuest->OnEventRaised += Delegate<void()>::Bind(this, &GameController::NextQuest);
    if (_onRandomQuest) _onRandomQuest->OnEventRaised += Delegate<void()>::Bind(this, &GameController::LoadRandomQuest);
    if (_onSkipQuest) _onSkipQuest->OnEventRaised += Delegate<void()>::Bind(this, &GameController::SkipQuest);
    if (_onChooseAnswer)
        _onChooseAnswer->OnEventRaised += Delegate<void(UIItemQuestSO*)>::Bind(this, &GameController::ChooseAnswer);
    if (_onGameQuit) _onGameQuit->OnEventRaised += Delegate<void()>::Bind(this, &GameController::StopGame);
}

void GameController::UnRegisterEvent() {
    if (_onNextQuest) _onNextQuest->OnEventRaised -= Delegate<void()>::Bind(this, &GameController::NextQuest);
    if (_onRandomQuest) _onRandomQuest->OnEventRaised -= Delegate<void()>::Bind(this, &GameController::LoadRandomQuest);
    if (_onSkipQuest) _onSkipQuest->OnEventRaised -= Delegate<void()>::Bind(this, &GameController::SkipQuest);
    if (_onChooseAnswer)
        _onChooseAnswer->OnEventRaised -= Delegate<void(UIItemQuestSO*)>::Bind(this, &GameController::ChooseAnswer);
    if (_onGameQuit) _onGameQuit->OnEventRaised -= Delegate<void()>::Bind(this, &GameController::StopGame);
}

const QuestList& GameController::Quests() const { return _curLevel ? _curLevel->UIItemQuestSOGroup() : kNoQuests; }

bool GameController::CheckQuestDone(const UIItemQuestSO* question) const {
    return std::any_of(_questDones.begin(), _questDones.end(),
                       [question](const engine::Ref<UIItemQuestSO>& done) { return done.Get() == question; });
}

// Compares counts only. Skipped questions are in the list too, so they help to complete a level
// although no flag is stored for them.
bool GameController::CheckLevelCompleted() const { return static_cast<int>(_questDones.size()) == QuestCount(); }

void GameController::LoadLevel() {
    LevelController* levels = Levels();
    _curLevel = levels ? levels->GetLevel() : nullptr;
    // Cleared before the checks, so a load that stops early leaves no question from the previous
    // level behind.
    _curQuest = nullptr;
    if (!_curLevel || _curLevel->UIItemQuestSOGroup().empty()) {
        engine::Log::Warning("GameController: there is no level with questions to play", this);
        return;
    }
    if (AudioController* audio = Audio()) audio->SetWaveformFills();
    GetLevelData();
    if (CheckLevelCompleted()) {
        // Every question was answered before the level's completion was stored (the app was
        // left in between): the level is complete, and the next one is played.
        if (levels) levels->UpdateLevelData();
        // This has to run while _curLevel is still the finished level, whose question count sets
        // how many flags are cleared. The keys hold only a position and no level, so flags left
        // set would make the next level look partly solved.
        ClearLevelData();
        if (levels) _curLevel = levels->GetLevel();
        if (!_curLevel || _curLevel->UIItemQuestSOGroup().empty()) {
            engine::Log::Warning("GameController: there is no level with questions to play", this);
            return;
        }
        GetLevelData();
    }
    LoadQuest(_curLevel.Get());
    // Seeded after the question is chosen and before the load events go out, so listeners that
    // draw random numbers on those events start from the same point at each load.
    if (engine::Settings::Has(kSeedSetting))
        engine::Random::InitState(static_cast<std::uint32_t>(engine::Settings::GetNumber(kSeedSetting, 0)));
    if (_onLoadLevel) {
        _onLoadLevel->RaiseEvent(_curLevel.Get());
        _onLoadLevel->RaiseEvent(_curLevel->UIItemQuestSOGroup());
    }
    SetGameState(TypeStateGame::Playing);
}

// The index becomes the number of solved questions, which is the next question only if they were
// solved in order. With 0 and 2 solved it becomes 2, itself solved, and LoadQuest then has to move
// on.
void GameController::GetLevelData() {
    _questDones.clear();
    const QuestList& quests = Quests();
    for (int position = 0; position < static_cast<int>(quests.size()); ++position)
        if (PrefManager::GetBool(QuestIndexKey(position), false)) _questDones.push_back(quests[static_cast<std::size_t>(position)]);
    _questIndex = static_cast<int>(_questDones.size());
}

// Takes the question at _questIndex if it is unsolved, otherwise searches the list. With only
// question 1 of four solved the index is 1, and the search ends on 3. If all are solved, the
// question at the index stays. The level must not be null.
void GameController::LoadQuest(LevelSO* level) {
    const QuestList& quests = level->UIItemQuestSOGroup();
    if (quests.empty()) return;
    // An index past the end starts over at the first position.
    if (_questIndex < 0 || _questIndex >= static_cast<int>(quests.size())) _questIndex = 0;
    _curQuest = quests[static_cast<std::size_t>(_questIndex)];
    if (!CheckQuestDone(_curQuest.Get())) return;
    // The walk goes on past the first unsolved question: the last one in list order is taken.
    for (int position = 0; position < static_cast<int>(quests.size()); ++position) {
        if (CheckQuestDone(quests[static_cast<std::size_t>(position)].Get())) continue;
        _curQuest = quests[static_cast<std::size_t>(position)];
        _questIndex = position;
    }
}

void GameController::LoadRandomQuest() {
    const QuestList& quests = Quests();
    // Positions are collected instead of questions, so the draw yields the index and the question
    // at once. The current question is still unsolved and may be drawn again.
    std::vector<int> unsolved;
    for (int position = 0; position < static_cast<int>(quests.size()); ++position)
        if (!CheckQuestDone(quests[static_cast<std::size_t>(position)].Get())) unsolved.push_back(position);
    if (unsolved.empty()) {
        engine::Log::Warning("GameController: no unsolved question is left to pick", this);
        return;
    }
    const int position = unsolved[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(unsolved.size())))];
    _curQuest = quests[static_cast<std::size_t>(position)];
    _questIndex = position;
}

void GameController::ChooseAnswer(UIItemQuestSO* question) {
    // Null means that no answer was given: StopGame raises the same channel with null, and this
    // return keeps that from being judged as a wrong answer.
    if (!question) return;
    StartRoutine(JudgeAnswer(question));
}

engine::Routine GameController::JudgeAnswer(engine::Ref<UIItemQuestSO> question) {
    CustomDebug::LogFormat("ChooseAnswer_{0}", question ? question->GetName() : std::string());
    // Carries the right question, not the chosen one, and goes out before the comparison, so
    // listeners can reveal the answer whichever way it falls.
    if (_onCheckAnswer) _onCheckAnswer->RaiseEvent(_curQuest.Get());
    if (question.Get() == _curQuest.Get()) {
        _questDones.push_back(question);
        // Stored before the wait, so a player who leaves during the three seconds keeps the answer
        // even though the done event is never raised.
        PrefManager::SetBool(QuestIndexKey(_questIndex), true);
        co_await engine::WaitGameSeconds(kDoneDelaySeconds);
        if (_onDoneQuest) _onDoneQuest->RaiseEvent();
    } else {
        // The loss event and its analytics entry both come after the wait, so StopGame within that
        // half second drops both.
        co_await engine::WaitGameSeconds(kLoseDelaySeconds);
        if (_onGameLose) _onGameLose->RaiseEvent();
        LogLevelEvent("Level_Lose");
    }
}

void GameController::NextQuest() { StartRoutine(NextQuestStep()); }

engine::Routine GameController::NextQuestStep() {
    _questIndex += 1;
    if (_questIndex >= QuestCount()) _questIndex = 0;
    if (CheckLevelCompleted()) {
        // The level's progress is stored before the wait and does not depend on the win event
        // being reached. _curLevel still points at the finished level, so the analytics entry
        // below reports that one.
        if (LevelController* levels = Levels()) levels->UpdateLevelData();
        ClearLevelData();
        co_await engine::WaitGameSeconds(kWinDelaySeconds);
        if (_onGameWin) _onGameWin->RaiseEvent();
        LogLevelEvent("Level_Completed");
    } else {
        LoadQuest(_curLevel.Get());
    }
    CustomDebug::LogFormat("NextQuest_{0}", _curQuest ? _curQuest->GetName() : std::string());
}

void GameController::SkipQuest() {
    // The skip is recorded in memory only. The next GetLevelData rebuilds the list from the stored
    // flags, and the question is open again.
    if (_curQuest && !CheckQuestDone(_curQuest.Get())) _questDones.push_back(_curQuest);
    // Goes through the channel and not straight to NextQuest(), so other listeners hear of the
    // move too; this controller receives it through its own binding.
    if (_onNextQuest) _onNextQuest->RaiseEvent();
}

void GameController::ClearLevelData() {
    const int count = QuestCount();
    // The member itself is the loop counter, because QuestIndexKey is built from it, and it ends
    // equal to the question count. It is back in range after GetLevelData and LoadQuest, or after
    // StopGame sets it to 0.
    for (_questIndex = 0; _questIndex < count; ++_questIndex) PrefManager::SetBool(QuestIndexKey(_questIndex), false);
}

void GameController::StartVisualizer() {
    AudioController* audio = Audio();
    if (!audio) return;
    audio->Play(_curQuest ? _curQuest->SoundSO() : nullptr);
}

void GameController::StopGame() {
    // Routines are stopped first, so a pending judgement or win cannot raise its event after the
    // player has left.
    StopAllRoutines();
    // Instance() is asked for only once a manager has been found.
    if (engine::FindFirst<MyLib::AudioManager>()) MyLib::AudioManager::Instance()->StopSound();
    if (AudioController* audio = Audio()) audio->Stop();
    if (_onChooseAnswer) _onChooseAnswer->RaiseEvent(nullptr);
    _questIndex = 0;
}

void GameController::NextLevel() {
    StopGame();
    LoadLevel();
}

// Shuffles a copy of the unsolved questions and hides from its front until the quota is met.
// Passing over the right card does not use up the quota: with 2 unsolved the quota is 1, and the
// wrong card is hidden wherever the shuffle puts it. With 1 unsolved the quota is 0.
void GameController::Decrease() {
    QuestList unsolved;
    for (auto& quest : Quests())
        if (!CheckQuestDone(quest.Get())) unsolved.push_back(quest);
    Extension::Shuffle(unsolved);
    int toHide = static_cast<int>(unsolved.size()) / 2;
    for (auto& quest : unsolved) {
        if (toHide == 0) break;
        if (quest.Get() == _curQuest.Get()) continue;
        if (_onHideAnswer) _onHideAnswer->RaiseEvent(quest.Get());
        --toHide;
    }
}

// Walks the whole list in order, so solved cards are hidden as well, unlike in Decrease.
void GameController::MasterHint() {
    for (auto& quest : Quests())
        if (quest.Get() != _curQuest.Get() && _onHideAnswer) _onHideAnswer->RaiseEvent(quest.Get());
}

// The game state changes even when there is no audio controller to pause or replay.
void GameController::PauseGame(bool state) {
    AudioController* audio = Audio();
    if (state) {
        if (audio) audio->Pause();
        SetGameState(TypeStateGame::Pause);
    } else {
        if (audio) audio->Replay();
        SetGameState(TypeStateGame::Playing);
    }
}

void GameController::SetGameState(TypeStateGame state) {
    if (GamePlayManager* game = GamePlayManager::I()) game->StateGame(state);
}

void GameController::LogLevelEvent(const std::string& eventName) const {
    if (!_curLevel) return;
    // Levels count from 0 inside the game and from 1 in analytics, so level 2 is reported as "3".
    if (AnalyticsManager* analytics = AnalyticsManager::Instance())
        analytics->LogEvent(eventName, "Level", std::to_string(_curLevel->Level() + 1));
}

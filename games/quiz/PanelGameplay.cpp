/*
 * Runs the quiz screen as a chain of events. Showing it loads a level, whose event deals the
 * questions to the cards and opens the count-down; the sound-start event then leads, after a
 * pause, to the action event that starts the reply timer. An answer, a timeout or leaving the quiz
 * ends that chain through StopTimer, which stops every routine of the panel. The handlers are
 * attached only while the panel is enabled. They share the dealt questions and the remaining reply
 * time, which the booster rewards refill while the timer runs.
 */
#include "games/quiz/PanelGameplay.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/core/Extension.h"
#include "foundation/persistence/GamePlayManager.h"
#include "foundation/ui/UIController.h"
#include "games/quiz/GameController.h"
#include "games/quiz/QuizBooster.h"
#include "phone/calls/CallScreenFeedback.h"
#include "services/ads/MrecAdsLoader.h"
#include "services/ads/MrecBannerController.h"

RINGLET_DEFINE_TYPE(PanelGameplay, "PanelGameplay") {
    type.Field("_waveformObject", &PanelGameplay::_waveformObject)
        .Field("_timer", &PanelGameplay::_timer)
        .Field("_imgHint", &PanelGameplay::_imgHint)
        .Field("_txtTitleLevel", &PanelGameplay::_txtTitleLevel)
        .Field("_txtTime", &PanelGameplay::_txtTime)
        .Field("_itemQuests", &PanelGameplay::_itemQuests)
        .Field("_subPanelCountTimeStartGame", &PanelGameplay::_subPanelCountTimeStartGame)
        .Field("_subPanelQuestDone", &PanelGameplay::_subPanelQuestDone)
        .Field("_subPanelWin", &PanelGameplay::_subPanelWin)
        .Field("_subPanelLose", &PanelGameplay::_subPanelLose)
        .Field("_btnBack", &PanelGameplay::_btnBack)
        .Field("_btnSettings", &PanelGameplay::_btnSettings)
        .Field("_btnSwap", &PanelGameplay::_btnSwap)
        .Field("_btnDecrease", &PanelGameplay::_btnDecrease)
        .Field("_btnMasterHint", &PanelGameplay::_btnMasterHint)
        .Field("_sfxStart", &PanelGameplay::_sfxStart)
        .Field("_sfxWarning", &PanelGameplay::_sfxWarning)
        .Field("_sfxDone", &PanelGameplay::_sfxDone)
        .Field("_sfxWin", &PanelGameplay::_sfxWin)
        .Field("_sfxLose", &PanelGameplay::_sfxLose)
        .Field("_onPlaySoundStart", &PanelGameplay::_onPlaySoundStart)
        .Field("_onActiveAction", &PanelGameplay::_onActiveAction)
        .Field("_onDoneQuest", &PanelGameplay::_onDoneQuest)
        .Field("_onNextQuest", &PanelGameplay::_onNextQuest)
        .Field("_onRandomQuest", &PanelGameplay::_onRandomQuest)
        .Field("_onReloadQuest", &PanelGameplay::_onReloadQuest)
        .Field("_onGameWin", &PanelGameplay::_onGameWin)
        .Field("_onGameLose", &PanelGameplay::_onGameLose)
        .Field("_onGameQuit", &PanelGameplay::_onGameQuit)
        .Field("_onLoadLevel", &PanelGameplay::_onLoadLevel)
        .Field("_onChooseAnswer", &PanelGameplay::_onChooseAnswer)
        .Field("_onChangeSound", &PanelGameplay::_onChangeSound);
    // The booster handlers are registered by name; Start attaches only the back button in code.
    type.Method("BtnSwap_OnClick", &PanelGameplay::BtnSwap_OnClick)
        .Method("BtnDecrease_OnClick", &PanelGameplay::BtnDecrease_OnClick)
        .Method("BtnMasterHint_OnClick", &PanelGameplay::BtnMasterHint_OnClick);
}

namespace {
using VoidHandler = engine::Delegate<void()>;
using QuestHandler = engine::Delegate<void(UIItemQuestSO*)>;

// Removal is handed a freshly bound delegate, so it relies on two delegates bound to the same
// object and method comparing equal.
template <class Sig, class Event>
void Listen(Event& event, const engine::Delegate<Sig>& handler, bool on) {
    if (on)
        event += handler;
    else
        event -= handler;
}
}  // namespace

// Rounds down and takes negative time as zero: 65.9 gives "01:05", and anything under one second
// already reads "00:00".
std::string PanelGameplay::FormatTime(float seconds) {
    const float left = seconds > 0 ? seconds : 0.0f;
    const int minutes = static_cast<int>(std::floor(left / 60.0f));
    const int wholeSeconds = static_cast<int>(std::floor(std::fmod(left, 60.0f)));
    return engine::Format("{0:D2}:{1:D2}", minutes, wholeSeconds);
}

void PanelGameplay::OnCreate() {
    PanelBase::OnCreate();
    // InitItemQuest deals no cards until this is set.
    _isStart = true;
    _quests.clear();
}

void PanelGameplay::Start() {
    _gameController = GameController::Instance();
    if (_btnBack) _btnBack->OnClick().AddListener(VoidHandler::Bind(this, &PanelGameplay::OnBackClick));
}

void PanelGameplay::OnDestroy() {
    if (_btnBack) _btnBack->OnClick().RemoveListener(VoidHandler::Bind(this, &PanelGameplay::OnBackClick));
}

// The level event or Show may need the controller before Start has cached it, so it is looked up
// again while the reference is empty. The result can still be null, and callers test it.
GameController* PanelGameplay::Controller() {
    if (!_gameController) _gameController = GameController::Instance();
    return _gameController.Get();
}

void PanelGameplay::OnEnable() { Subscribe(true); }
void PanelGameplay::OnDisable() { Subscribe(false); }

// One list serves both directions, so a handler added on enable is also removed on disable. A new
// channel belongs here and nowhere else. Channels that are not set are skipped.
void PanelGameplay::Subscribe(bool on) {
    auto voids = [&](const engine::Ref<VoidEventChannelSO>& channel, void (PanelGameplay::*handler)()) {
        if (channel) Listen(channel->OnEventRaised, VoidHandler::Bind(this, handler), on);
    };
    voids(_onPlaySoundStart, &PanelGameplay::OnPlaySoundStart);
    voids(_onActiveAction, &PanelGameplay::ActiveTimer);
    voids(_onDoneQuest, &PanelGameplay::OnDoneQuest);
    voids(_onNextQuest, &PanelGameplay::OnNextQuest);
    voids(_onRandomQuest, &PanelGameplay::OnRandomQuest);
    voids(_onReloadQuest, &PanelGameplay::OnReloadQuest);
    voids(_onGameWin, &PanelGameplay::OnGameWin);
    voids(_onGameLose, &PanelGameplay::OnGameLose);
    voids(_onGameQuit, &PanelGameplay::StopScreen);
    if (_onLoadLevel)
        Listen(_onLoadLevel->OnListEventRaised, engine::Delegate<void(const QuestList&)>::Bind(this, &PanelGameplay::InitLevel), on);
    // Every choice stops the timer, right or wrong, as does the null choice that ReplyTimer raises
    // on a timeout.
    if (_onChooseAnswer) Listen(_onChooseAnswer->OnEventRaised, QuestHandler::Bind(this, &PanelGameplay::StopTimer), on);
    if (_onChangeSound)
        Listen(_onChangeSound->OnEventRaised, engine::Delegate<void(float)>::Bind(this, &PanelGameplay::OnChangeSound), on);
}

void PanelGameplay::Show(Callback callBack) {
    PanelBase::Show(std::move(callBack));
    // Old results are closed before the level loads. TitlePulse also refuses to beat while either
    // of them is showing.
    HideLeftResults();
    if (GameController* game = Controller()) game->LoadLevel();
}

void PanelGameplay::Hide(Callback callBack) {
    // IsShow is read before the base class hides the panel, so hiding a panel that is not shown
    // raises no quit event.
    if (IsShow() && _onGameQuit) _onGameQuit->RaiseEvent();
    PanelBase::Hide(std::move(callBack));
}

// A result left open when the quiz was last left would stand over the new question.
void PanelGameplay::HideLeftResults() {
    if (_subPanelWin && _subPanelWin->IsShow()) _subPanelWin->Hide();
    if (_subPanelLose && _subPanelLose->IsShow()) _subPanelLose->Hide();
}

void PanelGameplay::InitLevel(const QuestList& list) {
    // InitItemQuest adds to _quests only while it is shorter than the card list, so a full list
    // from the previous level would otherwise stay in place.
    _quests.clear();
    const std::size_t cards = _itemQuests.size();
    if (list.size() < cards)
        engine::Log::Warning("PanelGameplay: the level has " + std::to_string(list.size()) + " question(s) for " +
                                 std::to_string(cards) + " cards; the cards without a question are hidden",
                             this);
    InitItemQuest(list, true);
}

void PanelGameplay::InitItemQuest(const QuestList& list, bool isShowAds) {
    GameController* game = Controller();
    // The shuffle works on a copy for two reasons: the level's own order fixes the positions of
    // the solved flags, and the list passed in may be _quests itself, which the loop below appends
    // to.
    QuestList shuffled = list;
    Extension::Shuffle(shuffled);
    if (!_isStart) return;
    for (std::size_t i = 0; i < _itemQuests.size(); ++i) {
        UIItemQuest* card = _itemQuests[i].Get();
        if (!card) continue;
        const bool hasQuestion = i < shuffled.size();
        // Set both ways, so a card hidden for a short level comes back when a question reaches it
        // again.
        card->Owner()->SetActive(hasQuestion);
        if (!hasQuestion) continue;
        UIItemQuestSO* question = shuffled[i].Get();
        // Without a controller the question is shown as not solved.
        card->Init(question, game && game->CheckQuestDone(question));
        if (_quests.size() < _itemQuests.size()) _quests.push_back(shuffled[i]);
    }
    if (_waveformObject) _waveformObject->SetActive(true);
    SetShown(_timer.Get(), false);
    if (_timer) {
        _timer->SetValue(0);
        // The slider's maximum doubles as the store of the full reply time: ReplyTimer starts from
        // it and RefillTime goes back to it.
        _timer->SetMaxValue(game ? game->ReplyTime() : 0);
    }
    UIItemQuestSO* current = game ? game->CurQuest() : nullptr;
    LevelSO* level = game ? game->CurLevel() : nullptr;
    if (_imgHint) _imgHint->SetSprite(current ? current->SprHintEmoji() : nullptr);
    if (_txtTitleLevel) _txtTitleLevel->SetText(level ? level->Title() : std::string());
    if (_subPanelCountTimeStartGame) _subPanelCountTimeStartGame->Show();
    // The boosters stay away until ActiveTimer brings them back with the reply timer.
    ShowBoosters(false);
    if (MrecAdsLoader* mrec = MrecAdsLoader::I()) mrec->Hide();
    if (isShowAds)
        if (MrecBannerController* banner = MrecBannerController::I()) banner->ShowBanner();
}

void PanelGameplay::ShowBoosters(bool shown) {
    // Switching both visibility and interaction means that a booster greyed out by a reward
    // becomes usable again at the next ActiveTimer.
    for (const auto& booster : {_btnSwap, _btnDecrease, _btnMasterHint}) {
        if (!booster) continue;
        booster->Owner()->SetActive(shown);
        booster->SetInteractable(shown);
    }
}

void PanelGameplay::SetShown(engine::Component* part, bool shown) {
    if (part) part->Owner()->SetActive(shown);
}

void PanelGameplay::OnPlaySoundStart() { StartRoutine(AnswerStageStart()); }

engine::Routine PanelGameplay::AnswerStageStart() {
    if (_sfxStart) _sfxStart->PlaySound();
    // StopTimer can end the routine during this wait; the action event is then not raised from
    // here and the reply timer does not start.
    co_await engine::WaitGameSeconds(kAnswerStageDelaySeconds);
    if (_txtTitleLevel) _txtTitleLevel->SetText(kChooseAnswerTitle);
    TitlePulse();
    if (_onActiveAction) _onActiveAction->RaiseEvent();
}

// The title beats while the answer stage stands alone on the screen; the test is made again at
// every beat, so a sub-panel coming up ends the beating.
void PanelGameplay::TitlePulse() {
    if (!_txtTitleLevel) return;
    engine::Transform* title = _txtTitleLevel->GetTransform();
    // The scale is reset before the checks, so the title is left at its normal size when the
    // beating ends here.
    title->SetLocalScale(engine::Vector3::One());
    auto showing = [](const auto& panel) { return panel && panel->IsShow(); };
    if (showing(_subPanelCountTimeStartGame) || showing(_subPanelLose) || showing(_subPanelWin)) return;
    // One beat grows to 1.2 and shrinks back in 0.5 seconds each way, then calls this method again
    // rather than looping. The target is the panel, which lets StopScreen end the beat with
    // Kill(this).
    engine::Tween::Sequence()
        .Append(engine::Tween::LocalScale(title, kTitlePulseScale, kTitlePulseSeconds))
        .Append(engine::Tween::LocalScale(title, 1.0f, kTitlePulseSeconds))
        .AppendCallback([this] { TitlePulse(); })
        .SetTarget(this);
}

void PanelGameplay::ActiveTimer() {
    if (_waveformObject) _waveformObject->SetActive(false);
    SetShown(_timer.Get(), true);
    ShowBoosters(true);
    StartRoutine(ReplyTimer());
}

// Counts _countTime down frame by frame. The time is a field rather than a local so that
// RefillTime can raise it while the loop runs. With no slider, or a maximum of 0, the loop is
// skipped and the quiz is lost at once.
engine::Routine PanelGameplay::ReplyTimer() {
    bool warned = false;
    _countTime = _timer ? _timer->MaxValue() : 0;
    while (_countTime > 0) {
        GamePlayManager* state = GamePlayManager::I();
        // Outside the Playing state, or without a GamePlayManager, the frame passes and no time is
        // taken off.
        if (state && state->StateGame() == TypeStateGame::Playing) {
            if (_timer) _timer->SetValue(_countTime);
            if (_txtTime) _txtTime->SetText(FormatTime(_countTime));
            _countTime -= engine::Time::GameDelta();
            // With 10 seconds to reply, the sound plays once 6.5 have passed. The flag lasts for
            // the whole routine, so a refill after the warning does not bring a second one.
            if (!warned && _countTime <= kWarningSeconds) {
                warned = true;
                if (_sfxWarning) _sfxWarning->PlaySound();
            }
        }
        co_await engine::NextFrame();
    }
    if (_timer) _timer->SetValue(0);
    if (_txtTime) _txtTime->SetText(FormatTime(0));
    // A null question means that no answer was given, so StopTimer plays no done sound. The lose
    // event follows without an await in between, because StopTimer also stops the panel's
    // routines.
    if (_onChooseAnswer) _onChooseAnswer->RaiseEvent(nullptr);
    if (_onGameLose) _onGameLose->RaiseEvent();
}

void PanelGameplay::StopTimer(UIItemQuestSO* question) {
    GameController* game = Controller();
    // The done sound is only for the current question, that is, the right answer.
    if (question && game && question == game->CurQuest() && _sfxDone) _sfxDone->PlaySound();
    if (_sfxWarning) _sfxWarning->Stop();
    // Besides ReplyTimer, this ends an AnswerStageStart or a Reload that is still waiting.
    StopAllRoutines();
}

void PanelGameplay::OnDoneQuest() {
    GameController* game = Controller();
    if (_subPanelQuestDone) _subPanelQuestDone->InitShow(game ? game->CurQuest() : nullptr);
}

void PanelGameplay::OnNextQuest() {
    GameController* game = Controller();
    // Deals the kept questions again for the new current question; a completed level leaves the
    // cards as they are.
    if (game && !game->CheckLevelCompleted()) InitItemQuest(_quests, true);
}

void PanelGameplay::OnRandomQuest() {
    GameController* game = Controller();
    if (!game || game->CheckLevelCompleted()) return;
    // Passing false keeps the normal banner from being requested, since the small one replaces it
    // just below.
    InitItemQuest(_quests, false);
    if (MrecBannerController* banner = MrecBannerController::I()) {
        banner->HideBanner();
        banner->ShowSmallBanner();
    }
}

void PanelGameplay::OnReloadQuest() { StartRoutine(Reload()); }

engine::Routine PanelGameplay::Reload() {
    SetShown(_timer.Get(), false);
    for (const auto& card : _itemQuests)
        if (card) card->MoveView();
    // The cards get this second after MoveView before they are dealt again. Leaving the quiz
    // meanwhile stops the routine, and the new deal with it.
    co_await engine::WaitGameSeconds(kReloadDelaySeconds);
    InitItemQuest(_quests, true);
}

void PanelGameplay::OnGameWin() {
    // Once this sub-panel shows, TitlePulse stops at its next beat.
    if (_subPanelWin) _subPanelWin->Show();
    if (_sfxWin) _sfxWin->PlaySound();
}

void PanelGameplay::OnGameLose() {
    if (_subPanelLose) _subPanelLose->Show();
    if (_sfxLose) _sfxLose->PlaySound();
    // StopScreen does not touch the result sub-panels, so the one just shown stays up.
    StopScreen();
}

// Leaving the quiz also ends what its sub-panels run: a count-down would start the voice on
// another screen, and a reward clip would loop on behind it. The waveform stands outside the
// screen and goes with it.
void PanelGameplay::StopScreen() {
    // Null stops the timer and the warning without the done sound.
    StopTimer(nullptr);
    engine::Tween::Kill(this);
    if (_waveformObject) _waveformObject->SetActive(false);
    if (_subPanelCountTimeStartGame && _subPanelCountTimeStartGame->IsShow()) _subPanelCountTimeStartGame->Hide();
    // Only the clip is stopped; the sub-panel itself is not hidden here.
    if (_subPanelQuestDone && _subPanelQuestDone->IsShow()) _subPanelQuestDone->StopVideo();
}

void PanelGameplay::OnChangeSound(float value) {
    // Only exactly 0 mutes; a value such as 0.1 unmutes.
    const bool mute = value == 0;
    for (const auto& sound : {_sfxDone, _sfxLose, _sfxWarning})
        if (sound) sound->Mute(mute);
}

void PanelGameplay::OnBackClick() {
    // The quit event comes first, so StopScreen has ended the routines and the count-down before
    // the home panel and the interstitial are asked for.
    if (_onGameQuit) _onGameQuit->RaiseEvent();
    CallScreenFeedback::Click();
    if (UIController* registry = UIController::I()) registry->ShowByKey(kHomePanel, {});
    CallScreenFeedback::LogButton("PanelGameplay_Back");
    CallScreenFeedback::ShowInterstitial("PanelGameplay_Back");
}

// Every booster also gives the full reply time back.
void PanelGameplay::RefillTime() { _countTime = _timer ? _timer->MaxValue() : 0; }

void PanelGameplay::BtnSwap_OnClick() {
    // The callback tests its reference first, so a reward that arrives after the panel is gone
    // does nothing.
    QuizBooster::Use(QuizBooster::Kind::Swap, [self = engine::Ref<PanelGameplay>(this)] {
        if (self) self->OnSwapReward();
    });
}

void PanelGameplay::OnSwapReward() {
    RefillTime();
    // Quit must come before the random event. It stops the running ReplyTimer, whereas in the
    // other order StopScreen would hide the count-down that OnRandomQuest had just opened.
    if (_onGameQuit) _onGameQuit->RaiseEvent();
    if (_onRandomQuest) _onRandomQuest->RaiseEvent();
}

void PanelGameplay::BtnDecrease_OnClick() {
    QuizBooster::Use(QuizBooster::Kind::Decrease, [self = engine::Ref<PanelGameplay>(this)] {
        if (self) self->OnDecreaseReward();
    });
}

void PanelGameplay::OnDecreaseReward() {
    RefillTime();
    if (GameController* game = Controller()) game->Decrease();
    // Stays disabled until ActiveTimer shows the boosters for the next reply stage.
    if (_btnDecrease) _btnDecrease->SetInteractable(false);
}

void PanelGameplay::BtnMasterHint_OnClick() {
    QuizBooster::Use(QuizBooster::Kind::Hint, [self = engine::Ref<PanelGameplay>(this)] {
        if (self) self->OnMasterHintReward();
    });
}

void PanelGameplay::OnMasterHintReward() {
    RefillTime();
    if (GameController* game = Controller()) game->MasterHint();
    // The hint uses up the decrease booster too, while a decrease leaves the hint available.
    if (_btnDecrease) _btnDecrease->SetInteractable(false);
    if (_btnMasterHint) _btnMasterHint->SetInteractable(false);
}

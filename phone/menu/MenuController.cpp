/*
 * Runs the loading screen as a chain of timed routines that ends with the request for the game
 * scene. Start begins loading the managers scene and starts IE_PreSelection. After its four steps,
 * a later run goes on to IE_AfterSelection, while a first run shows the birth-year pop-up and
 * waits for one of the two closing methods. The managers are looked up at each use and may be
 * absent, because the sequence does not wait for their scene. The status texts follow the timer,
 * not the progress of any work.
 */
#include "phone/menu/MenuController.h"

#include "engine/core/Log.h"
#include "engine/device/AppEnvironment.h"
#include "engine/scene/SceneLoading.h"
#include "engine/store/SaveStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Screen.h"
#include "foundation/core/Static.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/AdsManager.h"
#include "services/attribution/AppsFlyerManager.h"
#include "services/remoteconfig/RemoteConfigControl.h"

RINGLET_DEFINE_TYPE(MenuController, "MenuController") {
    type.Field("_tmpTopBar", &MenuController::_tmpTopBar)
        .Field("_tmpTitleLoading", &MenuController::_tmpTitleLoading)
        .Field("_tmpDesLoading", &MenuController::_tmpDesLoading)
        .Field("_imgLoadingFill", &MenuController::_imgLoadingFill)
        .Field("_popupAgeSelect", &MenuController::_popupAgeSelect)
        .Field("_popupLoading", &MenuController::_popupLoading)
        .Field("_nextScene", &MenuController::_nextScene)
        .Field("_loadEventChannelSO", &MenuController::_loadEventChannelSO)
        .Field("_managersScene", &MenuController::_managersScene);
    type.Method("LoadToGame", &MenuController::LoadToGame)
        .Method("ClosePopupSelectAge", &MenuController::ClosePopupSelectAge)
        .Method("CloseSelectAgeAndShowAOA", &MenuController::CloseSelectAgeAndShowAOA);
}

namespace {

constexpr double kStepSeconds = 2.5;
constexpr double kShortStepSeconds = 1.5;
// Matches the four 2.5 s steps of IE_PreSelection, so the bar is full as that routine ends.
constexpr float kPreSelectionBarSeconds = 10;
// Matches two short steps of 1.5 s, the length of each of the two tip routines.
constexpr float kAfterSelectionBarSeconds = 3;

const char* const kTipTitle = "Tip & Trick";
const char* const kTipPrank = "Prank video call or chat with your characters.";
const char* const kTipFriend = "Talk to your characters as a good friend.";

// The switch of the user's group; off, with a warning, while remote configuration is missing.
bool RemoteSwitch(EnumRemoteVariable organic, EnumRemoteVariable paid) {
    const RemoteConfigControl* remote = RemoteConfigControl::Instance();
    if (!remote) {
        engine::Log::Warning("MenuController: there is no RemoteConfigControl; the loading ads stay off.");
        return false;
    }
    return remote->GetBool(AppsFlyerManager::IsUserOrganic() ? organic : paid);
}

}  // namespace

void MenuController::Start() {
    Static::IsUseNewLoading = true;
    engine::AppEnvironment::SetTargetFrameRate(60);
    engine::AppEnvironment::SetVSyncCount(0);
    // Additive, so this scene stays loaded and its routines keep running while the managers come
    // in.
    if (_managersScene) _managersScene->sceneReference.LoadAsync(engine::SceneLoadMode::Additive);
    else engine::Log::Error("MenuController has no managers scene to load", this);
    StartRoutine(IE_PreSelection());
}

bool MenuController::IsEnableMrecLoading() const {
    return RemoteSwitch(EnumRemoteVariable::mrec_ad_loading_on_off_user_organic,
                        EnumRemoteVariable::mrec_ad_loading_on_off_user_paid);
}

bool MenuController::IsEnableInterLoading() const {
    return RemoteSwitch(EnumRemoteVariable::inter_ad_loading_on_off_user_organic,
                        EnumRemoteVariable::inter_ad_loading_on_off_user_paid);
}

engine::Routine MenuController::IE_PreSelection() {
    SetStatus("Checking ATT");
    SetTitle("Loading...");
    SetDescription("Lets you make fake video calls and chat with your favorite characters");
    FillBar(kPreSelectionBarSeconds);
    co_await engine::WaitGameSeconds(kStepSeconds);
    SetStatus("Admob initialize ...");
    co_await engine::WaitGameSeconds(kStepSeconds);
    SetStatus("Firebase manager getting remote config...");
    co_await engine::WaitGameSeconds(kStepSeconds);
    // Reached 7.5 s into the sequence, which gives the managers scene that long to load; if
    // AdsManager is still absent, the ad is skipped.
    if (auto* ads = AdsManager::Instance()) ads->ShowAOA(false);
    SetStatus("Checking ... Resource data ...");
    co_await engine::WaitGameSeconds(kStepSeconds);
    // The key is true once the pop-up has been shown, so true means a later run; a missing entry
    // counts as the first run.
    if (engine::SaveStore::Current().Load<bool>(kFirstTimeKey, false)) {
        StartRoutine(IE_AfterSelection());
        co_return;
    }
    ShowPopup();
}

void MenuController::ShowPopup() {
    if (_popupAgeSelect) _popupAgeSelect->SetActive(true);
    if (_popupLoading) _popupLoading->SetActive(false);
    const engine::Rect safe = engine::ui::Screen::SafeArea();
    const engine::Vector2 size = AdsManager::GetMRecPixelSize();
    // Centred across the safe area, with a fifth of the free height as its y. In a safe area of
    // 1080 by 2160, a rectangle of 900 by 750 is placed at x = 90 and y = 282.
    const engine::Vector2 at{(safe.width - size.x) * 0.5f, (safe.height - size.y) * 0.2f};
    AdsManager* ads = AdsManager::Instance();
    if (ads && IsEnableMrecLoading()) ads->ShowMRec(at);
    // The handle is kept so that ClosePopup can stop these texts early.
    _popupSequence = StartRoutine(IE_PopupSelection());
    // Saved when the pop-up appears, not when it is answered, so leaving the app with the pop-up
    // open still counts as having seen it.
    engine::SaveStore::Current().Save<bool>(kFirstTimeKey, true);
}

engine::Routine MenuController::IE_PopupSelection() {
    SetStatus("Thanks for choosing our game!");
    co_await engine::WaitGameSeconds(kShortStepSeconds);
    SetStatus("Choosing your birth year!");
}

// The common opening of both tip routines: it also empties the bar and fills it again over 3 s.
void MenuController::BeginTips(const char* status) {
    SetStatus(status);
    SetTitle(kTipTitle);
    SetDescription(kTipPrank);
    FillBar(kAfterSelectionBarSeconds);
}

engine::Routine MenuController::IE_AfterSelection() {
    BeginTips("Loading game scene...");
    co_await engine::WaitGameSeconds(kShortStepSeconds);
    SetStatus("Loading ... Please wait!");
    SetDescription(kTipFriend);
    co_await engine::WaitGameSeconds(kShortStepSeconds);
    AdmobManager* admob = AdmobManager::Instance();
    // The remote switch is asked first, then the ad manager has to exist and have an ad it may
    // show; if any of these fails, the game loads at once.
    if (IsEnableInterLoading() && admob && admob->IsCanShowInterstitial()) {
        // The sequence goes on while the ad shows; it does not wait for the close.
        admob->ShowInterstitial([] {}, kInterstitialPlacement, true);
        // A further 3 s of tips run on this path, so the game scene is requested about 6 s after
        // the selection instead of 3 s.
        StartRoutine(IE_AfterInterstitial());
        co_return;
    }
    LoadToGame();
}

engine::Routine MenuController::IE_AfterInterstitial() {
    BeginTips("Thanks for watching video ...!");
    co_await engine::WaitGameSeconds(kShortStepSeconds);
    SetDescription(kTipFriend);
    co_await engine::WaitGameSeconds(kShortStepSeconds);
    LoadToGame();
}

// The common end of three paths: the tips without an ad, the tips after an ad, and
// CloseSelectAgeAndShowAOA.
void MenuController::LoadToGame() {
    if (_loadEventChannelSO) _loadEventChannelSO->RaiseEvent(_nextScene.Get(), false, true);
    else engine::Log::Error("MenuController has no scene-load channel for the game scene", this);
    engine::SceneLoading::UnloadAsync(0);
}

// Continues with the same tips and interstitial check that a later run reaches without the pop-up.
void MenuController::ClosePopupSelectAge() {
    ClosePopup();
    StartRoutine(IE_AfterSelection());
}

// Goes straight to the game scene, without the tips and the interstitial check.
void MenuController::CloseSelectAgeAndShowAOA() {
    ClosePopup();
    LoadToGame();
}

void MenuController::ClosePopup() {
    if (auto* ads = AdsManager::Instance()) ads->HideMRec();
    // The pop-up's own texts end with it: a late "Choosing your birth year!" would overwrite
    // the texts of what follows.
    StopRoutine(_popupSequence);
    // Cleared so that a second close does not act on the handle of a routine that has already been
    // stopped.
    _popupSequence = {};
    if (_popupAgeSelect) _popupAgeSelect->SetActive(false);
    if (_popupLoading) _popupLoading->SetActive(true);
}

// This and the two setters below skip a label that the scene leaves unset, so the sequence runs on
// without it.
void MenuController::SetStatus(const char* text) {
    if (_tmpTopBar) _tmpTopBar->SetText(text);
}

void MenuController::SetTitle(const char* text) {
    if (_tmpTitleLoading) _tmpTitleLoading->SetText(text);
}

void MenuController::SetDescription(const char* text) {
    if (_tmpDesLoading) _tmpDesLoading->SetText(text);
}

void MenuController::FillBar(float seconds) {
    engine::ui::Image* bar = _imgLoadingFill.Get();
    if (!bar) return;
    // A bar still filling from before starts over rather than racing the new tween.
    engine::Tween::Kill(bar);
    // Emptied after the kill, so the old tween cannot write over the zero, and before the new one,
    // which runs from empty to full.
    bar->SetFillAmount(0);
    engine::Tween::To(bar, [bar] { return bar->FillAmount(); }, [bar](float v) { bar->SetFillAmount(v); }, 1.0f, seconds);
}

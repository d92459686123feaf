/*
 * Switches one panel between two child views, the caller list and the call window, by activating
 * one and deactivating the other. A selection reaches ShowCallInGame through the shared
 * UICallPlayGame::OnSelectEvent, which the panel hears only while enabled. FinishGame and
 * PlaySuggestGame then change the window's mode, and Back_OnClick leaves from inside the
 * interstitial's callback.
 */
#include "phone/calls/PanelPlayGame.h"

#include "engine/core/Delegate.h"
#include "engine/tween/Tween.h"
#include "foundation/core/AdsGate.h"
#include "foundation/ui/UIController.h"
#include "phone/calls/CallScreenFeedback.h"
#include "phone/calls/PanelMenuGame.h"
#include "phone/menu/PanelHome.h"

RINGLET_DEFINE_TYPE(PanelPlayGame, "PanelPlayGame") {
    type.Field("fadeObject", &PanelPlayGame::fadeObject)
        .Field("contentCG", &PanelPlayGame::contentCG)
        .Field("uISelectCall", &PanelPlayGame::uISelectCall)
        .Field("uICallInGame", &PanelPlayGame::uICallInGame);
    type.Method("Setup", &PanelPlayGame::Setup)
        .Method("Back_OnClick", &PanelPlayGame::Back_OnClick)
        .Method("FinishGame", &PanelPlayGame::FinishGame)
        .Method("PlaySuggestGame", &PanelPlayGame::PlaySuggestGame);
}

namespace {
using Selected = engine::Delegate<void(CharacterInfoSO*)>;
}  // namespace

// The event is static and outlives the panel, so OnDisable has to remove a delegate with the same
// target and method, or a disabled panel would still open calls.
void PanelPlayGame::OnEnable() { UICallPlayGame::OnSelectEvent += Selected::Bind(this, &PanelPlayGame::ShowCallInGame); }

void PanelPlayGame::OnDisable() { UICallPlayGame::OnSelectEvent -= Selected::Bind(this, &PanelPlayGame::ShowCallInGame); }

void PanelPlayGame::Show(Callback callBack) {
    PanelBase::Show(std::move(callBack));
    ShowSelectCall();
    // Alpha drops to 0 before the tween starts, so a repeated Show fades in from nothing again.
    if (auto* group = contentCG.Get()) {
        group->SetAlpha(0);
        engine::Tween::To(
            group, [group] { return group->GetAlpha(); }, [group](float a) { group->SetAlpha(a); }, 1.0f,
            kContentFadeSeconds);
    }
}

void PanelPlayGame::ShowSelectCall() {
    if (fadeObject) fadeObject->SetActive(true);
    if (uISelectCall) uISelectCall->Owner()->SetActive(true);
    if (uICallInGame) uICallInGame->Owner()->SetActive(false);
}

void PanelPlayGame::Setup() {
    if (uISelectCall) uISelectCall->Setup();
    if (uICallInGame) uICallInGame->Setup();
}

void PanelPlayGame::ShowCallInGame(CharacterInfoSO* character) {
    UICallInGame* call = uICallInGame.Get();
    // Returning before the list is touched keeps the list on screen when there is no window to
    // replace it.
    if (!call) return;
    call->Init(character);
    if (fadeObject) fadeObject->SetActive(false);
    if (uISelectCall) uISelectCall->Owner()->SetActive(false);
    call->Owner()->SetActive(true);
    call->SetPlayingGame();
    call->Show();
}

void PanelPlayGame::Back_OnClick() {
    CallScreenFeedback::Click();
    CallScreenFeedback::LogButton("PanelPlayGame_Back");
    engine::Ref<PanelPlayGame> self(this);
    CallScreenFeedback::ShowInterstitial("PanelPlayGame_Back", [self] {
        PanelPlayGame* panel = self.Get();
        if (!panel) return;
        // A call left this way would keep the clip and the camera running behind a hidden window.
        if (UICallInGame* call = panel->uICallInGame.Get(); call && call->IsInCall()) call->EndCall();
        if (panel->uISelectCall) panel->uISelectCall->Owner()->SetActive(false);
        if (panel->uICallInGame) panel->uICallInGame->Owner()->SetActive(false);
        panel->Hide();
        if (auto* registry = UIController::I()) {
            // The home screen is shown first, so that the game menu comes over it.
            registry->Show<PanelHome>();
            registry->Show<PanelMenuGame>();
        }
    });
}

void PanelPlayGame::FinishGame() {
    if (uICallInGame) uICallInGame->SetFinishGame();
}

void PanelPlayGame::PlaySuggestGame() {
    // Back in the corner mode, the bottom zone changes its banner for the small one.
    if (uICallInGame) uICallInGame->SetPlayingGame();
    if (auto* bottom = AdsGate::BottomZone()) {
        bottom->HideBanner();
        bottom->ShowSmallBanner();
    }
}

/*
 * Shows the win choices and keeps the result ads in step with the panel: Show puts them up after
 * the base has shown, and Hide gives the zone back before the base hides. Each button closes the
 * panel through that Hide and asks for its interstitial last, with no callback, so moving on never
 * waits for an ad.
 */
#include "games/quiz/SubPanelWin.h"

#include <utility>

#include "foundation/ui/UIController.h"
#include "games/quiz/GameController.h"
#include "games/quiz/QuizResultAds.h"
#include "phone/calls/CallScreenFeedback.h"

RINGLET_DEFINE_TYPE(SubPanelWin, "SubPanelWin") {
    type.Field("_btnHome", &SubPanelWin::_btnHome).Field("_btnNext", &SubPanelWin::_btnNext);
    type.Method("BtnHome_OnClick", &SubPanelWin::BtnHome_OnClick).Method("BtnNext_OnClick", &SubPanelWin::BtnNext_OnClick);
}

namespace {
using Click = engine::Delegate<void()>;
}  // namespace

void SubPanelWin::InitInstance() {
    if (_btnHome) _btnHome->OnClick().AddListener(Click::Bind(this, &SubPanelWin::BtnHome_OnClick));
    if (_btnNext) _btnNext->OnClick().AddListener(Click::Bind(this, &SubPanelWin::BtnNext_OnClick));
}

void SubPanelWin::OnDestroy() {
    // The delegates must name the same object and methods as in InitInstance, or the listeners
    // stay attached.
    if (_btnHome) _btnHome->OnClick().RemoveListener(Click::Bind(this, &SubPanelWin::BtnHome_OnClick));
    if (_btnNext) _btnNext->OnClick().RemoveListener(Click::Bind(this, &SubPanelWin::BtnNext_OnClick));
}

void SubPanelWin::Show(Callback callBack) {
    SubPanel::Show(std::move(callBack));
    QuizResultAds::ShowOverResult();
}

void SubPanelWin::Hide(Callback callBack) {
    QuizResultAds::GiveZoneBack();
    SubPanel::Hide(std::move(callBack));
}

void SubPanelWin::BtnHome_OnClick() {
    CallScreenFeedback::Click();
    Hide();
    // The home panel is found by its key, and without a UI controller the win panel still closes.
    if (UIController* registry = UIController::I()) registry->ShowByKey(kHomePanel, {});
    CallScreenFeedback::LogButton("PanelWin_Home");
    CallScreenFeedback::ShowInterstitial("PanelWin_Home");
}

// The report names the button, the interstitial asks under the shorter placement name.
void SubPanelWin::BtnNext_OnClick() {
    CallScreenFeedback::Click();
    if (GameController* game = GameController::Instance()) {
        // The finished level is stopped before the next one loads; in the other order StopGame
        // would act on the level just loaded.
        game->StopGame();
        game->LoadLevel();
    }
    Hide();
    CallScreenFeedback::LogButton("PanelWin_NextLevel");
    CallScreenFeedback::ShowInterstitial("PanelWin_Next");
}

/*
 * Offers a replay or a skip after a lost question and ties the result ads to the time the panel
 * shows. ShowMRec is reached in two ways, from the routine that Show starts and from the rating
 * manager's OnHide event, and it checks that the panel is still showing. Both buttons finish
 * through Hide, which gives the ad zone back; the skip gets there only from the rewarded ad's
 * callback.
 */
#include "games/quiz/SubPanelLose.h"

#include <utility>

#include "foundation/audio/SoundManager.h"
#include "games/quiz/QuizResultAds.h"
#include "phone/calls/CallScreenFeedback.h"
#include "services/ads/AdsManager.h"
#include "services/rating/RateManager.h"

RINGLET_DEFINE_TYPE(SubPanelLose, "SubPanelLose") {
    type.Field("_btnPlayAgain", &SubPanelLose::_btnPlayAgain)
        .Field("_btnSkip", &SubPanelLose::_btnSkip)
        .Field("_onReloadQuest", &SubPanelLose::_onReloadQuest)
        .Field("_onSkipQuest", &SubPanelLose::_onSkipQuest);
    type.Method("BtnPlayAgain_OnClick", &SubPanelLose::BtnPlayAgain_OnClick)
        .Method("BtnSkip_OnClick", &SubPanelLose::BtnSkip_OnClick);
}

namespace {
using Click = engine::Delegate<void()>;
using KX::Rate::RateManager;

void PlayClick() {
    if (SoundManager* sounds = SoundManager::I()) sounds->PlaySFX(TypeSound::SFX_Click);
}
}  // namespace

void SubPanelLose::InitInstance() {
    if (_btnPlayAgain) _btnPlayAgain->OnClick().AddListener(Click::Bind(this, &SubPanelLose::BtnPlayAgain_OnClick));
    if (_btnSkip) _btnSkip->OnClick().AddListener(Click::Bind(this, &SubPanelLose::BtnSkip_OnClick));
}

void SubPanelLose::OnDestroy() {
    // Removal goes by a newly bound delegate, so the object and method must be the same pair that
    // InitInstance added.
    if (_btnPlayAgain) _btnPlayAgain->OnClick().RemoveListener(Click::Bind(this, &SubPanelLose::BtnPlayAgain_OnClick));
    if (_btnSkip) _btnSkip->OnClick().RemoveListener(Click::Bind(this, &SubPanelLose::BtnSkip_OnClick));
}

// OnHide is static and not tied to this panel's life, so each += needs its matching -=, or the
// event would go on calling this panel.
void SubPanelLose::RegisterEvent() { RateManager::OnHide += Click::Bind(this, &SubPanelLose::ShowMRec); }
void SubPanelLose::UnRegisterEvent() { RateManager::OnHide -= Click::Bind(this, &SubPanelLose::ShowMRec); }

void SubPanelLose::Show(Callback callBack) {
    SubPanel::Show(std::move(callBack));
    StartRoutine(ShowMRecAfterRating());
}

void SubPanelLose::Hide(Callback callBack) {
    QuizResultAds::GiveZoneBack();
    SubPanel::Hide(std::move(callBack));
}

engine::Routine SubPanelLose::ShowMRecAfterRating() {
    if (RateManager* rate = RateManager::I()) rate->CheckShowRate();
    // The manager is looked up again at each check, so the wait also ends if it goes away. With no
    // pop-up up, the ads follow without a wait.
    co_await engine::WaitWhile([] {
        RateManager* popup = RateManager::I();
        return popup && popup->IsShow();
    });
    ShowMRec();
}

void SubPanelLose::ShowMRec() {
    // The panel may have been hidden while the pop-up was open, and OnHide can fire for a pop-up
    // that has nothing to do with this panel.
    if (IsShow()) QuizResultAds::ShowOverResult();
}

void SubPanelLose::BtnPlayAgain_OnClick() {
    PlayClick();
    CallScreenFeedback::LogButton("PanelLose_PlayAgain");
    if (_onReloadQuest) _onReloadQuest->RaiseEvent();
    Hide();
    CallScreenFeedback::ShowInterstitial("PanelLose_PlayAgain");
}

void SubPanelLose::BtnSkip_OnClick() {
    PlayClick();
    CallScreenFeedback::LogButton("PanelLose_SkipQuest");
    AdsManager* ads = AdsManager::Instance();
    // Without an ads manager the click is still logged, but the question is not skipped and the
    // panel stays open.
    if (!ads) return;
    // The ad calls back later, so the lambda holds a Ref and tests it rather than trusting a bare
    // this. The skip event and the hide happen only in here: until the callback runs, the player
    // can still choose to play again.
    ads->ShowRewarded([self = engine::Ref<SubPanelLose>(this)] {
        if (!self) return;
        if (self->_onSkipQuest) self->_onSkipQuest->RaiseEvent();
        self->Hide();
    }, "PanelLose_SkipQuest");
}

/*
 * Arranges the ads around an open result view. Opening starts a routine that lets the rating
 * pop-up finish and then asks for the centre rectangle; closing stops that routine and restores
 * the banner. The rating manager's hide event reaches the same ShowMRec, so either route can lay
 * the ads out.
 */
#include "games/colour/SubPanelGCResult.h"

#include "engine/core/Delegate.h"
#include "foundation/core/UtilGame.h"
#include "games/colour/ColorGameServices.h"
#include "games/colour/PanelColorGameplay.h"
#include "services/rating/RateManager.h"

RINGLET_DEFINE_TYPE(SubPanelGCResult, "SubPanelGCResult") {
    type.Field("_panelColorGameplay", &SubPanelGCResult::_panelColorGameplay);
}

namespace {
using RateHideHandler = engine::Delegate<void()>;
}  // namespace

void SubPanelGCResult::RegisterEvent() {
    KX::Rate::RateManager::OnHide += RateHideHandler::Bind(this, &SubPanelGCResult::ShowMRec);
}

void SubPanelGCResult::UnRegisterEvent() {
    // Removal binds a new delegate, so it must name the same object and method as the one added
    // above to match it.
    KX::Rate::RateManager::OnHide -= RateHideHandler::Bind(this, &SubPanelGCResult::ShowMRec);
}

void SubPanelGCResult::Show(Callback callBack) {
    SubPanel::Show(std::move(callBack));
    UtilGame::Stop(_showMRECRoutine, this);
    _showMRECRoutine = Owner()->IsActiveInTree() ? StartRoutine(ShowMRecAfterRating()) : engine::RoutineHandle();
}

void SubPanelGCResult::Hide(Callback callBack) {
    SubPanel::Hide(std::move(callBack));
    ColorGameServices::HideCentreMrec();
    ColorGameServices::ShowBanner();
    UtilGame::Stop(_showMRECRoutine, this);
    _showMRECRoutine = {};
}

engine::Routine SubPanelGCResult::ShowMRecAfterRating() {
    if (auto* rate = KX::Rate::RateManager::I()) rate->CheckShowRate();
    auto rating = engine::WaitWhile([] {
        auto* rate = KX::Rate::RateManager::I();
        // A missing manager counts as not showing, which ends the wait instead of blocking the
        // rectangle.
        return rate && rate->IsShow();
    });
    co_await rating;
    ShowMRec();
}

void SubPanelGCResult::ShowMRec() {
    if (!IsShow()) return;
    ColorGameServices::ShowCentreMrec(true);
    ColorGameServices::ShowSmallBanner();
}

/*
 * Drives the birth-year pop-up with two independent game-time timers started together: one reveals
 * the buttons, the other closes a pop-up nobody touched. The click handlers change the year and
 * set a flag that the idle timer reads once, when its wait ends. Confirm and the idle path both
 * leave the closing itself to MenuController.
 */
#include "phone/menu/UIPopupAgeSelect.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/device/AppEnvironment.h"
#include "phone/menu/MenuController.h"
#include "services/ads/AdsManager.h"

RINGLET_DEFINE_TYPE(UIPopupAgeSelect, "UIPopupAgeSelect") {
    type.Field("_tmpCurrentYear", &UIPopupAgeSelect::_tmpCurrentYear)
        .Field("_tmpNextYear", &UIPopupAgeSelect::_tmpNextYear)
        .Field("_tmpPrevYear", &UIPopupAgeSelect::_tmpPrevYear)
        .Field("_btnContainer", &UIPopupAgeSelect::_btnContainer)
        .Field("_toggleAgree", &UIPopupAgeSelect::_toggleAgree);
    type.Method("Next_OnClick", &UIPopupAgeSelect::Next_OnClick)
        .Method("Prev_OnClick", &UIPopupAgeSelect::Prev_OnClick)
        .Method("ToggleAgree_OnClick", &UIPopupAgeSelect::ToggleAgree_OnClick)
        .Method("Confirm_OnClick", &UIPopupAgeSelect::Confirm_OnClick)
        .Method("Privacy_OnClick", &UIPopupAgeSelect::Privacy_OnClick)
        .Method("InteractWithUI", &UIPopupAgeSelect::InteractWithUI);
}

void UIPopupAgeSelect::Start() {
    if (_btnContainer) _btnContainer->SetActive(false);
    // Both timers belong to this object: hiding the pop-up ends them.
    StartRoutine(IE_ShowButtons());
    StartRoutine(IE_IdleTimeOut());
}

engine::Routine UIPopupAgeSelect::IE_ShowButtons() {
    const AdsManager* ads = AdsManager::Instance();
    // The wait is picked once, when this line runs: a rectangle that loads 3 s later does not
    // shorten the 10 s. A missing AdsManager counts as not loaded.
    co_await engine::WaitGameSeconds(ads && ads->IsMrecLoaded() ? kButtonsAfterLoadedSeconds : kButtonsSeconds);
    if (_btnContainer) _btnContainer->SetActive(true);
}

engine::Routine UIPopupAgeSelect::IE_IdleTimeOut() {
    co_await engine::WaitGameSeconds(kIdleSeconds);
    // A single touch before this check, even at 19 s, ends the idle path for good, as nothing
    // restarts the timer.
    if (_isInteractedUI) co_return;
    if (auto* menu = MenuController::I()) menu->CloseSelectAgeAndShowAOA();
}

void UIPopupAgeSelect::Next_OnClick() {
    // Returns without setting the flag, but climbing from 2007 to 2014 has already set it.
    if (_currentYear == kLastYear) return;
    ++_currentYear;
    UpdateTextYear();
    _isInteractedUI = true;
}

void UIPopupAgeSelect::Prev_OnClick() {
    --_currentYear;
    UpdateTextYear();
    _isInteractedUI = true;
}

void UIPopupAgeSelect::ToggleAgree_OnClick() { _isInteractedUI = true; }

void UIPopupAgeSelect::InteractWithUI() { _isInteractedUI = true; }

void UIPopupAgeSelect::Confirm_OnClick() {
    if (auto* menu = MenuController::I()) menu->ClosePopupSelectAge();
    else engine::Log::Warning("UIPopupAgeSelect: there is no MenuController to go on with", this);
}

void UIPopupAgeSelect::Privacy_OnClick() {
    // Read at each tap, so a changed setting takes effect on the next one.
    const std::string address = engine::Settings::GetString("privacyUrl");
    if (address.empty()) {
        engine::Log::Warning("The privacy policy cannot be opened: the setting \"privacyUrl\" is not set", this);
        return;
    }
    engine::AppEnvironment::OpenAddress(address);
}

// Reads _currentYear, so callers change the year first.
void UIPopupAgeSelect::UpdateTextYear() {
    if (_tmpCurrentYear) _tmpCurrentYear->SetText(std::to_string(_currentYear));
    if (_tmpNextYear) _tmpNextYear->SetText(std::to_string(_currentYear + 1));
    if (_tmpPrevYear) _tmpPrevYear->SetText(std::to_string(_currentYear - 1));
}

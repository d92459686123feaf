/*
 * Runs a two-step star panel and keeps its asked and rated flags in the save store. A star press
 * stores its zero-based index and starts a routine that turns the stars gold one by one, after
 * which the rate button works. RateStep then either asks for the store's review and hides the
 * panel later, or swaps the first step for the feedback step. The routine reads the stored index
 * as it runs, so a new press has to stop the old routine first.
 */
#include "services/rating/PanelRating.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/Image.h"
#include "services/rating/InAppReview.h"
#include "services/remoteconfig/RemoteConfigControl.h"

// The quoted names are the keys under which scene documents set these fields, so renaming one
// breaks the documents that use it. "Hide" is also the name RateStep passes to its delayed call.
RINGLET_DEFINE_TYPE(PanelRating, "PanelRating") {
    type.Field("_isForceRateWhenSelect5Star", &PanelRating::_isForceRateWhenSelect5Star);
    type.Field("_step1", &PanelRating::_step1);
    type.Field("_step2", &PanelRating::_step2);
    type.Field("_btnArray", &PanelRating::_btnArray);
    type.Field("_goldStar", &PanelRating::_goldStar);
    type.Field("_silverStar", &PanelRating::_silverStar);
    type.Field("_btnRate", &PanelRating::_btnRate);
    type.Field("_btnLater", &PanelRating::_btnLater);
    type.Field("_btnNever", &PanelRating::_btnNever);
    type.Field("_btnNoThanks", &PanelRating::_btnNoThanks);
    type.Field("_btnGiveFeedback", &PanelRating::_btnGiveFeedback);
    type.Field("_rateCount", &PanelRating::_rateCount);
    type.Method("Show", &PanelRating::Show);
    type.Method("Hide", &PanelRating::Hide);
}

namespace {
constexpr const char* kIsCallShowRateKey = "PanelRating_IsCallShowRate";
constexpr const char* kIsRatedKey = "PanelRating_IsRated";
// Spaces the stars as they light and also lengthens the delay before the panel hides.
constexpr double kStarStepSeconds = 0.1;

using Click = engine::Delegate<void()>;

// A button left unset in the document is skipped, so a panel may lack some of them.
void Listen(const engine::Ref<engine::ui::Button>& button, const Click& handler) {
    if (button) button->OnClick().AddListener(handler);
}
void StopListening(const engine::Ref<engine::ui::Button>& button, const Click& handler) {
    if (button) button->OnClick().RemoveListener(handler);
}
}  // namespace

bool PanelRating::IsCallShowRate() { return engine::SaveStore::Current().Load<bool>(kIsCallShowRateKey, false); }
void PanelRating::SetIsCallShowRate(bool value) { engine::SaveStore::Current().Save(kIsCallShowRateKey, value); }
bool PanelRating::IsRated() { return engine::SaveStore::Current().Load<bool>(kIsRatedKey, false); }
void PanelRating::SetIsRated(bool value) { engine::SaveStore::Current().Save(kIsRatedKey, value); }

// Star i answers with its own number; the keys let OnDestroy take exactly these handlers out.
void PanelRating::OnCreate() {
    for (std::size_t i = 0; i < _btnArray.size(); ++i) {
        // Copied into the handler by value, because the loop variable is gone by the time a star
        // is pressed.
        const int index = static_cast<int>(i);
        Listen(_btnArray[i], Click::Keyed(this, i, [this, index] { OnStarClick(index); }));
    }
    Listen(_btnRate, Click::Bind(this, &PanelRating::OnRateClick));
    Listen(_btnLater, Click::Bind(this, &PanelRating::OnLaterClick));
    Listen(_btnNever, Click::Bind(this, &PanelRating::OnCloseForGoodClick));
    Listen(_btnNoThanks, Click::Bind(this, &PanelRating::OnCloseForGoodClick));
    Listen(_btnGiveFeedback, Click::Bind(this, &PanelRating::OnCloseForGoodClick));
}

void PanelRating::OnDestroy() {
    // Removal matches on the target and the key, so an empty body is enough to name the handler
    // added in OnCreate.
    for (std::size_t i = 0; i < _btnArray.size(); ++i) StopListening(_btnArray[i], Click::Keyed(this, i, [] {}));
}

bool PanelRating::ShowIfSatisfiedCondition(int level, bool isShowImmediate) {
    RemoteConfigControl* remote = RemoteConfigControl::Instance();
    if (!remote) {
        engine::Log::Warning("ShowIfSatisfiedCondition: there is no remote configuration to read \"level_show_rate\" from",
                             this);
        return false;
    }
    // Returns before the asked flag is written: with a remote value of 3, level 2 leaves no trace
    // while level 3 goes on.
    if (level < remote->GetLong(EnumRemoteVariable::level_show_rate)) return false;
    return ShowIfSatisfiedCondition(isShowImmediate);
}

bool PanelRating::ShowIfSatisfiedCondition(bool isShowImmediate) {
    // Written even when the panel is already rated or is not to be shown now.
    SetIsCallShowRate(true);
    // Rated gives false; unrated but not immediate gives true with the panel still hidden.
    if (IsRated() || !isShowImmediate) return !IsRated();
    Show();
    return true;
}

void PanelRating::Show() {
    Owner()->SetActive(true);
    // -1 turns no star gold, since index 0 is already above it.
    SetStars(-1);
    if (_btnRate) _btnRate->SetInteractable(false);
    if (_step1) _step1->SetActive(true);
    if (_step2) _step2->SetActive(false);
}

void PanelRating::Hide() { Owner()->SetActive(false); }

void PanelRating::OnStarClick(int index) {
    _rateCount = index;
    // Without the stop, two routines would paint the same stars and both could reach the rate
    // step.
    StopRoutine(_lightStars);
    _lightStars = StartRoutine(LightStars());
}

void PanelRating::OnRateClick() {
    RateStep(_rateCount);
    SetIsRated(true);
}

void PanelRating::OnLaterClick() { Hide(); }

void PanelRating::OnCloseForGoodClick() {
    SetIsRated(true);
    Hide();
}

void PanelRating::SetStars(int goldUpTo) {
    for (std::size_t i = 0; i < _btnArray.size(); ++i) {
        engine::ui::Image* image = _btnArray[i] ? _btnArray[i]->GetImage() : nullptr;
        // The cast to int matters: compared as unsigned, a goldUpTo of -1 would become the largest
        // value and turn all the stars gold. With 2, stars 0 to 2 are gold and 3 and 4 silver.
        if (image) image->SetSprite(static_cast<int>(i) <= goldUpTo ? _goldStar.Get() : _silverStar.Get());
    }
}

engine::Routine PanelRating::LightStars() {
    SetStars(-1);
    for (int i = 0; i <= _rateCount; ++i) {
        SetStars(i);
        co_await engine::WaitGameSeconds(kStarStepSeconds);
    }
    // Reached one step after the last star: index 2 lights stars at 0, 0.1 and 0.2 s and frees the
    // button at 0.3 s.
    if (_btnRate) _btnRate->SetInteractable(true);
    // Index 4 is the fifth star; with the switch on it rates without a press of the button.
    if (_isForceRateWhenSelect5Star && _rateCount == 4) {
        RateStep(4);
        SetIsRated(true);
    }
}

void PanelRating::RateStep(int count) {
    // The count is zero-based, so only the fifth star passes; the fourth, index 3, goes to the
    // feedback step.
    if (count > 3) {
        if (InAppReview* review = InAppReview::Instance())
            review->RequestReview();
        else
            engine::Log::Warning("PanelRating: there is no InAppReview to ask for the store's review", this);
        // Index 4 gives 0.5 + 0.1 * 4 = 0.9 s until the panel hides, whether or not an InAppReview
        // was found.
        CallAfter("Hide", 0.5 + kStarStepSeconds * count);
        return;
    }
    if (_step1) _step1->SetActive(false);
    if (_step2) _step2->SetActive(true);
}

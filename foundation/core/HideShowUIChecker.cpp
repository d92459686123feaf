/*
 * Keeps one shown flag and one event in static state shared by all checkers. A click flips the
 * flag and then raises the event, upon which each subscribed checker sets its group's alpha from
 * the flag. Checkers subscribe while enabled, and Start applies the flag once so that a group does
 * not have to wait for a click.
 */
#include "foundation/core/HideShowUIChecker.h"

#include "engine/core/Delegate.h"
#include "engine/core/StaticReset.h"
#include "engine/store/SaveStore.h"

RINGLET_DEFINE_TYPE(HideShowUIChecker, "HideShowUIChecker") {
    type.Field("_canvasGroup", &HideShowUIChecker::_canvasGroup)
        .Method("ShowHide_OnClick", &HideShowUIChecker::ShowHide_OnClick);
}

namespace {

struct SwitchState {
    bool isShow = true;
    engine::Event<void()> onHideShowUI;
};

SwitchState& State() {
    static SwitchState state;
    // The static initialiser makes the registration happen once, on the first use of the state.
    static const bool reset = [] {
        // A reset brings the flag back to shown and drops the subscribers along with the old
        // event.
        engine::StaticReset::Register([] { State() = SwitchState{}; });
        return true;
    }();
    (void)reset;
    return state;
}

}  // namespace

bool HideShowUIChecker::IsShow() { return State().isShow; }
// Changes the flag alone; groups follow when the event is raised or when a checker starts.
void HideShowUIChecker::SetIsShow(bool value) { State().isShow = value; }
engine::Event<void()>& HideShowUIChecker::OnHideShowUI() { return State().onHideShowUI; }

void HideShowUIChecker::OnEnable() {
    OnHideShowUI().Add(engine::Delegate<void()>::Bind(this, &HideShowUIChecker::Apply));
}

void HideShowUIChecker::OnDisable() {
    // A delegate bound anew to the same object and method equals the one added on enabling, so
    // none has to be stored.
    OnHideShowUI().Remove(engine::Delegate<void()>::Bind(this, &HideShowUIChecker::Apply));
}

void HideShowUIChecker::Start() {
    engine::SaveStore::Current().Save("TutState", 1);
    Apply();
}

void HideShowUIChecker::Apply() {
    if (_canvasGroup) _canvasGroup->SetAlpha(IsShow() ? 1.0f : 0.0f);
}

void HideShowUIChecker::ShowHide_OnClick() {
    SetIsShow(!IsShow());
    OnHideShowUI().Invoke();
}

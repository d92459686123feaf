/*
 * Keeps one static yes-or-no verdict on native ad clicks, worked out from which panels are shown.
 * Panel show and hide events lead to Check, which compares the fresh result with the stored one
 * and raises the event on a difference. Enabling only subscribes, so the stored verdict stands
 * until the next panel event or direct call.
 */
#include "services/ads/NativeClickChecker.h"

#include <algorithm>

#include "engine/core/Delegate.h"
#include "engine/core/StaticReset.h"

RINGLET_DEFINE_TYPE(NativeClickChecker, "NativeClickChecker") {
    type.Field("_panelCanNotClicks", &NativeClickChecker::_panelCanNotClicks)
        .Field("_panelCanClicks", &NativeClickChecker::_panelCanClicks);
}

bool NativeClickChecker::_isCanClickNative = false;
engine::Event<void(bool)> NativeClickChecker::OnChangeNativeClick;

// A named struct, so the class can befriend it and let it reach the private flag.
struct NativeClickCheckerReset {
    static void Run() {
        NativeClickChecker::_isCanClickNative = false;
        NativeClickChecker::OnChangeNativeClick.Clear();
    }
};

namespace {
[[maybe_unused]] const bool kStaticsReset = (engine::StaticReset::Register(&NativeClickCheckerReset::Run), true);

bool AnyShown(const std::vector<engine::Ref<PanelBase>>& panels) {
    // Empty references count as not shown, and an empty list gives false.
    return std::any_of(panels.begin(), panels.end(), [](const engine::Ref<PanelBase>& p) { return p && p->IsShow(); });
}
}  // namespace

void NativeClickChecker::OnEnable() {
    PanelBase::OnEventShow += engine::Delegate<void()>::Bind(this, &NativeClickChecker::Check);
    PanelBase::OnEventHide += engine::Delegate<void()>::Bind(this, &NativeClickChecker::Check);
}

void NativeClickChecker::OnDisable() {
    PanelBase::OnEventShow -= engine::Delegate<void()>::Bind(this, &NativeClickChecker::Check);
    PanelBase::OnEventHide -= engine::Delegate<void()>::Bind(this, &NativeClickChecker::Check);
}

bool NativeClickChecker::IsAllowed() const { return !AnyShown(_panelCanNotClicks) && AnyShown(_panelCanClicks); }

void NativeClickChecker::Check() {
    const bool allowed = IsAllowed();
    if (!_isCanClickNative && allowed) {
        // The flag changes before the event is raised, so listeners that ask IsCanClickNative
        // already get the new verdict.
        _isCanClickNative = true;
        OnChangeNativeClick.Invoke(true);
    }
    if (_isCanClickNative && !allowed) {
        _isCanClickNative = false;
        OnChangeNativeClick.Invoke(false);
    }
}

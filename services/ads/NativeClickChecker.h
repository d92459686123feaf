#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "foundation/ui/PanelBase.h"

// The one judge of whether the screens now shown allow clicks on the native ads drawn in the
// UI: none of the forbidding panels is shown and at least one of the allowing panels is. It
// judges again at every panel show and hide while it is enabled and announces only changes.
class NativeClickChecker : public engine::Script {
    RINGLET_TYPE(NativeClickChecker, engine::Script)
public:
    static bool IsCanClickNative() { return _isCanClickNative; }
    // Raised with the new verdict each time it changes.
    static engine::Event<void(bool)> OnChangeNativeClick;

    void Check();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct NativeClickCheckerReset;
    bool IsAllowed() const;

    // (scene)
    std::vector<engine::Ref<PanelBase>> _panelCanNotClicks;
    std::vector<engine::Ref<PanelBase>> _panelCanClicks;

    static bool _isCanClickNative;
};

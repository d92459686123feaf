#pragma once
#include "engine/core/Event.h"
#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "engine/ui/CanvasGroup.h"

// One switch for all user-interface groups that carry a checker: a button toggles it, and every
// enabled checker shows (alpha 1) or hides (alpha 0) its group.
class HideShowUIChecker : public engine::Script {
    RINGLET_TYPE(HideShowUIChecker, engine::Script)
public:
    static bool IsShow();
    static void SetIsShow(bool value);
    static engine::Event<void()>& OnHideShowUI();

    // Toggles the switch and tells every enabled checker.
    void ShowHide_OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Apply();

    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
};

#pragma once
#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

// The birth-year pop-up of the first launch: a year wheel with next and previous, a consent
// toggle, confirm and the privacy-policy link. Its buttons appear after 5 s when the medium
// rectangle beside it has loaded, else after 10 s; 20 s without a touch send the user on to the
// game scene. The year chosen is not stored or passed on, and the toggle's value is not read.
class UIPopupAgeSelect : public engine::Script {
    RINGLET_TYPE(UIPopupAgeSelect, engine::Script)
public:
    static constexpr int kFirstYear = 2007;
    static constexpr int kLastYear = 2014;
    static constexpr double kButtonsAfterLoadedSeconds = 5;
    static constexpr double kButtonsSeconds = 10;
    static constexpr double kIdleSeconds = 20;

    void Next_OnClick();
    void Prev_OnClick();
    void ToggleAgree_OnClick();
    void Confirm_OnClick();
    void Privacy_OnClick();
    void InteractWithUI();
    void UpdateTextYear();

    int CurrentYear() const { return _currentYear; }
    bool IsInteractedUI() const { return _isInteractedUI; }

protected:
    void Start() override;

private:
    engine::Routine IE_ShowButtons();
    engine::Routine IE_IdleTimeOut();

    engine::Ref<engine::ui::Text> _tmpCurrentYear;
    engine::Ref<engine::ui::Text> _tmpNextYear;
    engine::Ref<engine::ui::Text> _tmpPrevYear;
    engine::Ref<engine::SceneObject> _btnContainer;
    engine::Ref<engine::ui::Toggle> _toggleAgree;
    int _currentYear = kFirstYear;
    bool _isInteractedUI = false;
};

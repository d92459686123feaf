#pragma once
#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/events/EventChannels.h"
#include "foundation/ui/SubPanel.h"

// The count-down before a question's voice plays: "3", "2", "1" a second each, then "Go!" for
// half a second (game time); then it hides and the controller plays the current voice.
class SubPanelCountTimeStartGame : public SubPanel {
    RINGLET_TYPE(SubPanelCountTimeStartGame, SubPanel)
public:
    static constexpr double kStepSeconds = 1.0;
    static constexpr double kGoSeconds = 0.5;
    static constexpr const char* kGoText = "Go!";

    // Shows with its sound and starts the count-down again from "3".
    void Show(Callback callBack = {}) override;
    // Hides and drops a count-down under way, so that no voice follows.
    void Hide(Callback callBack = {}) override;

protected:
    void RegisterEvent() override;
    void UnRegisterEvent() override;

private:
    engine::Routine CountDown();
    void OnChangeSound(float value);
    void SetCount(const char* text);

    engine::Ref<engine::ui::Text> _txtCount;
    engine::Ref<VoidEventChannelSO> _onActiveAction;
    engine::Ref<FloatEventChannelSO> _onChangeSound;
    engine::RoutineHandle _countDown;
};

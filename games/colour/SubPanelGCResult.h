#pragma once
#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "foundation/ui/SubPanel.h"

class PanelColorGameplay;

// What the colour game's two result views share: the rating pop-up gets its turn when one
// opens, then the centre medium rectangle shows with the small bottom banner; on closing, the
// rectangle goes and the full bottom ad zone comes back.
class SubPanelGCResult : public SubPanel {
    RINGLET_TYPE(SubPanelGCResult, SubPanel)
public:
    void Show(Callback callBack = {}) override;
    void Hide(Callback callBack = {}) override;
    // Only while shown: the centre rectangle at its point and the small banner.
    void ShowMRec();

protected:
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    PanelColorGameplay* Screen() const { return _panelColorGameplay.Get(); }

private:
    engine::Routine ShowMRecAfterRating();

    engine::Ref<PanelColorGameplay> _panelColorGameplay;
    engine::RoutineHandle _showMRECRoutine;
};

#pragma once
#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "foundation/events/EventChannels.h"
#include "foundation/ui/SubPanel.h"

// The question is lost: play it again, or skip it for a rewarded ad. The rating pop-up gets
// its turn first; the centre medium rectangle shows once it is gone.
class SubPanelLose : public SubPanel {
    RINGLET_TYPE(SubPanelLose, SubPanel)
public:
    void Show(Callback callBack = {}) override;
    void Hide(Callback callBack = {}) override;
    // Only while the sub-panel shows: the centre rectangle at a new place and the small banner.
    void ShowMRec();

    void BtnPlayAgain_OnClick();
    void BtnSkip_OnClick();

protected:
    void InitInstance() override;
    void OnDestroy() override;
    void RegisterEvent() override;
    void UnRegisterEvent() override;

private:
    engine::Routine ShowMRecAfterRating();

    engine::Ref<engine::ui::Button> _btnPlayAgain;
    engine::Ref<engine::ui::Button> _btnSkip;
    engine::Ref<VoidEventChannelSO> _onReloadQuest;
    engine::Ref<VoidEventChannelSO> _onSkipQuest;
};

#pragma once
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "foundation/ui/SubPanel.h"

// The level is won: the next level or the home screen. While it shows, the centre medium
// rectangle stands at a new place over the small bottom banner; its hide gives the full bottom
// ad zone back.
class SubPanelWin : public SubPanel {
    RINGLET_TYPE(SubPanelWin, SubPanel)
public:
    static constexpr const char* kHomePanel = "PanelHome";

    void Show(Callback callBack = {}) override;
    void Hide(Callback callBack = {}) override;

    void BtnHome_OnClick();
    void BtnNext_OnClick();

protected:
    void InitInstance() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ui::Button> _btnHome;
    engine::Ref<engine::ui::Button> _btnNext;
};

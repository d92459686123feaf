#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "foundation/ui/PanelBase.h"
#include "phone/calls/UIVideoCallContactCell.h"

// The call contact list: cell i shows character i of the call list. The cells are filled when
// the list starts and again whenever the scene asks, so the list is ready before it first shows.
// Cells beyond the characters of the list are hidden.
class PanelVideoCallContact : public PanelBase {
    RINGLET_TYPE(PanelVideoCallContact, PanelBase)
public:
    void Show(Callback callBack = {}) override;
    void Setup();
    void Back_OnClick();

    const std::vector<engine::Ref<UIVideoCallContactCell>>& Cells() const { return _uIVideoCallContactCells; }

protected:
    void Start() override;

private:
    // (scene)
    std::vector<engine::Ref<UIVideoCallContactCell>> _uIVideoCallContactCells;
};

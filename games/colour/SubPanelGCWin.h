#pragma once
#include "games/colour/SubPanelGCResult.h"

// The colour game's view after a right colour: it leads on to the next level.
class SubPanelGCWin : public SubPanelGCResult {
    RINGLET_TYPE(SubPanelGCWin, SubPanelGCResult)
public:
    void Continue_OnClick();
};

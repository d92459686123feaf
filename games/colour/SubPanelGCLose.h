#pragma once
#include "games/colour/SubPanelGCResult.h"

// The colour game's view after a wrong colour: the level again, or skipped for a rewarded ad
// (it keeps its loss).
class SubPanelGCLose : public SubPanelGCResult {
    RINGLET_TYPE(SubPanelGCLose, SubPanelGCResult)
public:
    void PlayAgain_OnClick();
    void Skip_OnClick();
};

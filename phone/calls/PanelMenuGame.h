#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "foundation/ui/PanelBase.h"
#include "phone/calls/UIGamePreview.h"

// The game menu of preview tiles that the call-while-playing screen leaves for.
class PanelMenuGame : public PanelBase {
    RINGLET_TYPE(PanelMenuGame, PanelBase)
public:
    // The tiles keep what the scene gives them.
    void Setup() {}
    // Hides the menu once the interstitial asked for is over (at once when none shows).
    void Back_OnClick();

    const std::vector<engine::Ref<UIGamePreview>>& GamePreviews() const { return uiGamePreviews; }

private:
    // (scene)
    std::vector<engine::Ref<UIGamePreview>> uiGamePreviews;
};

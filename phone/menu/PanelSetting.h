#pragma once
#include "foundation/ui/PanelBase.h"

// The settings host: the panel that holds the settings board. It shows and hides itself over the
// current screen, not through the registry, so the screen under it stays shown; while it shows,
// a voice quiz that was playing is paused, and closing it resumes a paused quiz.
class PanelSetting : public PanelBase {
    RINGLET_TYPE(PanelSetting, PanelBase)
public:
    void Show(Callback callBack = {}) override;
    void Hide(Callback callBack = {}) override;

    void Setting_OnClick();
    void Close_OnClick();
    // Shows the settings with a completion callback (the colour game's settings button).
    void ShowOverride(Callback callback);
};

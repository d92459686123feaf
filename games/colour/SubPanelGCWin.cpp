/*
 * Closes the winning view on its button, moves the gameplay screen on if there is one, and only
 * then logs the press and asks for an interstitial.
 */
#include "games/colour/SubPanelGCWin.h"

#include "games/colour/ColorGameServices.h"
#include "games/colour/PanelColorGameplay.h"

RINGLET_DEFINE_TYPE(SubPanelGCWin, "SubPanelGCWin") { type.Method("Continue_OnClick", &SubPanelGCWin::Continue_OnClick); }

void SubPanelGCWin::Continue_OnClick() {
    ColorGameServices::ButtonFeedback();
    Hide();
    if (auto* screen = Screen()) screen->NextLevel();
    ColorGameServices::LogButton("PanelGameGuessColorWin_Continue");
    ColorGameServices::ShowInterstitial("PanelGameGuessColorWin_Continue");
}

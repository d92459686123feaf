/*
 * Registers the menu's scene field and back handler by name; the handler hides the menu from the
 * interstitial's callback, through a Ref that is checked again because the panel may be gone by
 * then.
 */
#include "phone/calls/PanelMenuGame.h"

#include "phone/calls/CallScreenFeedback.h"

RINGLET_DEFINE_TYPE(PanelMenuGame, "PanelMenuGame") {
    type.Field("uiGamePreviews", &PanelMenuGame::uiGamePreviews);
    type.Method("Back_OnClick", &PanelMenuGame::Back_OnClick);
}

void PanelMenuGame::Back_OnClick() {
    CallScreenFeedback::Click();
    CallScreenFeedback::LogButton("PanelMenuGame_Back");
    engine::Ref<PanelMenuGame> self(this);
    CallScreenFeedback::ShowInterstitial("PanelMenuGame_Back", [self] {
        if (auto* menu = self.Get()) menu->Hide();
    });
}

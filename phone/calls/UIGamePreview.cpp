/*
 * Switches the notice badges of a game tile and answers a tap with an interstitial.
 */
#include "phone/calls/UIGamePreview.h"

#include "phone/calls/CallScreenFeedback.h"

RINGLET_DEFINE_TYPE(UIGamePreview, "UIGamePreview") {
    type.Field("titleText", &UIGamePreview::titleText)
        .Field("image", &UIGamePreview::image)
        .Field("notifyObjects", &UIGamePreview::notifyObjects)
        .Field("isInGame", &UIGamePreview::isInGame);
    type.Method("PlayGame_OnClick", &UIGamePreview::PlayGame_OnClick);
}

void UIGamePreview::Setup(NotifyType notifyType) { SetNotify(notifyType); }

void UIGamePreview::SetNotify(NotifyType notifyType) {
    // Every badge is written, so a new notice also turns the old one off. Hot (1) lights index 1
    // alone; None (2) matches no index when there are two badges.
    for (std::size_t i = 0; i < notifyObjects.size(); ++i)
        if (auto* badge = notifyObjects[i].Get()) badge->SetActive(static_cast<int>(i) == static_cast<int>(notifyType));
}

void UIGamePreview::PlayGame_OnClick() { CallScreenFeedback::ShowInterstitial("Select_Game"); }

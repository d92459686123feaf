/*
 * Copies a character's name, avatar and background onto the card; a null character leaves the
 * previous contents, and widgets not set are skipped.
 */
#include "phone/calls/UIAudioCall.h"

RINGLET_DEFINE_TYPE(UIAudioCall, "UIAudioCall") {
    type.Field("imgAvatar", &UIAudioCall::imgAvatar)
        .Field("imgBGAvatar", &UIAudioCall::imgBGAvatar)
        .Field("tmpName", &UIAudioCall::tmpName);
}

void UIAudioCall::Setup(CharacterInfoSO* character) {
    if (!character) return;
    if (tmpName) tmpName->SetText(character->Name());
    if (imgAvatar) imgAvatar->SetSprite(character->SprAvatar());
    if (imgBGAvatar) imgBGAvatar->SetSprite(character->SprBG());
}

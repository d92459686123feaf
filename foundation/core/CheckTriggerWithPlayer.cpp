/*
 * Passes the start of a contact on to the listeners of OnTriggerWithPlayer when the other side
 * carries the player tag, and ignores other contacts.
 */
#include "foundation/core/CheckTriggerWithPlayer.h"

#include "foundation/core/Tag.h"

RINGLET_DEFINE_TYPE(CheckTriggerWithPlayer, "CheckTriggerWithPlayer") {
    type.EventField("OnTriggerWithPlayer", &CheckTriggerWithPlayer::OnTriggerWithPlayer);
}

void CheckTriggerWithPlayer::OnContactBegin(const engine::Contact& contact) {
    if (contact.otherTag == Tag::Player) OnTriggerWithPlayer.Invoke();
}

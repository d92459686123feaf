/*
 * Reads the designers' flag first and the preference store only when that flag is false.
 */
#include "games/quiz/ItemUISO.h"

#include "foundation/persistence/PrefManager.h"

RINGLET_DEFINE_TYPE(ItemUISO, "ItemUISO") {
    type.Field("_sprIcon", &ItemUISO::_sprIcon).Field("_type", &ItemUISO::_type).Field("_isUnlocked", &ItemUISO::_isUnlocked);
}

bool ItemUISO::IsUnlocked() const { return _isUnlocked || PrefManager::GetBool(UnlockKey(), false); }

// Writes only the stored flag, so false cannot lock an item whose _isUnlocked is true.
void ItemUISO::IsUnlocked(bool value) { PrefManager::SetBool(UnlockKey(), value); }

/*
 * Gives the asset its pop-up's type name before the base class's renaming runs.
 */
#include "foundation/ui/PopupSO.h"

RINGLET_DEFINE_TYPE(PopupSO, "PopupSO") { type.Field("Popup", &PopupSO::Popup); }

void PopupSO::RenameSO() {
    if (Popup) _name = Popup->GetType().fullName;
    MySO::RenameSO();
}

/*
 * Registers the channel field and the click handler by name.
 */
#include "foundation/scenes/UIMenu.h"

RINGLET_DEFINE_TYPE(UIMenu, "UIMenu") {
    type.Field("_startNewGameEvent", &UIMenu::_startNewGameEvent);
    type.Method("StartGame_OnClick", &UIMenu::StartGame_OnClick);
}

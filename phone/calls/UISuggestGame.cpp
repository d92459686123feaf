/*
 * Registers the strip's tiles as the field uiGamePreviews.
 */
#include "phone/calls/UISuggestGame.h"

RINGLET_DEFINE_TYPE(UISuggestGame, "UISuggestGame") { type.Field("uiGamePreviews", &UISuggestGame::uiGamePreviews); }

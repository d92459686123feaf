/*
 * Gives a music key its printable name from the engine's name table.
 */
#include "foundation/audio/EnumMusicType.h"

const char* ToString(EnumMusicType type) { return engine::NameOf(type); }

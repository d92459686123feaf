/*
 * Gives a sound key its printable name from the engine's name table.
 */
#include "foundation/audio/EnumSoundType.h"

const char* ToString(EnumSoundType type) { return engine::NameOf(type); }

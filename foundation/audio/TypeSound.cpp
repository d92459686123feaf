/*
 * Names a sound key through the EnumNames table in the header.
 */
#include "foundation/audio/TypeSound.h"

const char* ToString(TypeSound type) { return engine::NameOf(type); }

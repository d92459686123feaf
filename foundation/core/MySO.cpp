/*
 * Registers the asset type and its name field with the engine.
 */
#include "foundation/core/MySO.h"

RINGLET_DEFINE_TYPE(MySO, "MyLib.MySO") { type.Field("_name", &MySO::_name); }

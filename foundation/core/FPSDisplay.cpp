/*
 * Registers the display under its name, with no fields or methods.
 */
#include "foundation/core/FPSDisplay.h"

RINGLET_DEFINE_TYPE(FPSDisplay, "FPSDisplay") {}

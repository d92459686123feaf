/*
 * Registers the type by name, with no fields or methods.
 */
#include "foundation/ui/UIManager.h"

RINGLET_DEFINE_TYPE(UIManager, "UIManager") {}

/*
 * Registers the AnimStateHook type, adding no fields or methods to it.
 */
#include "engine/media/AnimStateHook.h"

namespace engine {

RINGLET_DEFINE_TYPE(AnimStateHook, "engine.AnimStateHook") {}

}  // namespace engine

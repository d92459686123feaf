/*
 * Defines the type as "engine.StateMachineBehaviour", with no fields registered.
 */
#include "engine/media/StateMachineBehaviour.h"

namespace engine {

RINGLET_DEFINE_TYPE(StateMachineBehaviour, "engine.StateMachineBehaviour") {}

}  // namespace engine

/*
 * Registers the pool's factory reference as a serialized field.
 */
#include "foundation/audio/SoundEmitterPoolSO.h"

RINGLET_DEFINE_TYPE(SoundEmitterPoolSO, "SoundEmitterPoolSO") { type.Field("_factory", &SoundEmitterPoolSO::_factory); }

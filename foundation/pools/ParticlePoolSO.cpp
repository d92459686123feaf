/*
 * Registers the factory reference as a field that asset data can fill.
 */
#include "foundation/pools/ParticlePoolSO.h"

RINGLET_DEFINE_TYPE(ParticlePoolSO, "ParticlePoolSO") { type.Field("_factory", &ParticlePoolSO::_factory); }

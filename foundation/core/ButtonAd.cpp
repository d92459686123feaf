/*
 * Registers the two references so that a scene can fill them.
 */
#include "foundation/core/ButtonAd.h"

RINGLET_DEFINE_TYPE(ButtonAd, "ButtonAd") {
    type.Field("_iconAd", &ButtonAd::_iconAd).Field("_vfx", &ButtonAd::_vfx);
}

/*
 * Registers the three button flags as fields, so that scene data can set them by name.
 */
#include "foundation/audio/MyLibSettings.h"

namespace MyLib {

RINGLET_DEFINE_TYPE(Settings, "MyLib.Settings") {
    type.Field("toggleButtonSound", &Settings::toggleButtonSound)
        .Field("toggleButtonMusic", &Settings::toggleButtonMusic)
        .Field("toggleButtonVibration", &Settings::toggleButtonVibration);
}

}  // namespace MyLib

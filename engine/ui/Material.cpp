/*
 * Registers texture and colour as fields; run-time texture ownership stays unregistered.
 */
#include "engine/ui/Material.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(Material, "engine.ui.Material") {
    type.Field("mainTexture", &Material::_mainTexture);
    type.Field("color", &Material::_color);
}

}  // namespace engine::ui

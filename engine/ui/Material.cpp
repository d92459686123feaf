#include "engine/ui/Material.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(Material, "engine.ui.Material") {
    type.Field("m_MainTexture", &Material::_mainTexture);
    type.Field("m_Color", &Material::_color);
}

}  // namespace engine::ui

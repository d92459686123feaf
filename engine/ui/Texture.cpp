/*
 * Stores an image's size in whole pixels, registers both fields by name and turns negative sizes
 * into 0.
 */
#include "engine/ui/Texture.h"

#include <algorithm>

namespace engine::ui {

RINGLET_DEFINE_TYPE(Texture, "engine.ui.Texture") {
    type.Field("width", &Texture::_width);
    type.Field("height", &Texture::_height);
}

void Texture::SetSize(int width, int height) {
    _width = std::max(0, width);
    _height = std::max(0, height);
}

}  // namespace engine::ui

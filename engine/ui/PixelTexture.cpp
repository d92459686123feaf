/*
 * Keeps the pixels as one flat row-by-row array that Create sizes once; reads and writes share the
 * same bounds check and index.
 */
#include "engine/ui/PixelTexture.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(PixelTexture, "engine.ui.PixelTexture") {}

std::shared_ptr<PixelTexture> PixelTexture::Create(int width, int height) {
    auto t = DataAsset::Make<PixelTexture>();
    t->SetSize(width, height);
    // Sized from the stored _width and _height, which the index arithmetic below also uses.
    t->_pixels.assign(static_cast<std::size_t>(t->_width) * static_cast<std::size_t>(t->_height), Color::Clear());
    return t;
}

void PixelTexture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    // In a texture 4 wide, (1, 2) is at 2 * 4 + 1 = 9.
    std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    if (i < _pixels.size()) _pixels[i] = c;
}

Color PixelTexture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::Clear();
    std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    return i < _pixels.size() ? _pixels[i] : Color::Clear();
}

}  // namespace engine::ui

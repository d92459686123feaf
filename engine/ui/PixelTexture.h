#pragma once
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Texture.h"

namespace engine::ui {

// A texture with its pixels in memory, e.g. the one-pixel textures that solid overlays are made of.
class PixelTexture : public Texture {
    RINGLET_TYPE(PixelTexture, Texture)
public:
    // A texture of that size, every pixel clear.
    static std::shared_ptr<PixelTexture> Create(int width, int height);

    // Pixels outside the texture are ignored on write and read as clear.
    void SetPixel(int x, int y, Color c);
    Color GetPixel(int x, int y) const;
    // Uploads the pixels; headless, it only counts, so tests can tell a forgotten upload.
    void Apply() { _applyCount++; }
    int ApplyCount() const { return _applyCount; }

private:
    std::vector<Color> _pixels;
    int _applyCount = 0;
};

}  // namespace engine::ui

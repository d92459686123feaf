#pragma once
#include <memory>

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Texture.h"

namespace engine::ui {

// A graphic that shows a whole texture: a video frame, a camera picture, a render target.
class TextureImage : public Graphic {
    RINGLET_TYPE(TextureImage, Graphic)
public:
    Texture* GetTexture() const { return _texture.Get(); }
    void SetTexture(Texture* t);
    // Keeps a texture made at run time alive while the image shows it.
    void SetTexture(std::shared_ptr<Texture> t);
    Rect UvRect() const { return _uvRect; }
    void SetUvRect(Rect r) { _uvRect = r; }

    Texture* MainTexture() const override { return _texture.Get(); }
    void SizeToSprite() override;

private:
    Ref<Texture> _texture;
    std::shared_ptr<Texture> _ownedTexture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace engine::ui

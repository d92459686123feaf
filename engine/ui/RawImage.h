#pragma once
#include <memory>

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Texture.h"

namespace engine::ui {

// A graphic that shows a whole texture: a video frame, a camera picture, a render target.
class RawImage : public Graphic {
    RINGLET_TYPE(RawImage, Graphic)
public:
    Texture* texture() const { return _texture.Get(); }
    void texture(Texture* t);
    // Keeps a texture made at run time alive while the image shows it.
    void texture(std::shared_ptr<Texture> t);
    Rect uvRect() const { return _uvRect; }
    void uvRect(Rect r) { _uvRect = r; }

    Texture* mainTexture() const override { return _texture.Get(); }
    void SetNativeSize() override;

private:
    Ref<Texture> _texture;
    std::shared_ptr<Texture> _ownedTexture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace engine::ui

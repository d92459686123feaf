#pragma once
#include <memory>

#include "engine/core/Rect.h"
#include "engine/object/Ref.h"
#include "engine/ui/Texture.h"

namespace engine::ui {

// A region of a texture shown by an image. Designer sprites are assets found by name; sprites
// made at run time keep their texture alive.
class Sprite : public DataAsset {
    RINGLET_TYPE(Sprite, DataAsset)
public:
    // `rect` in texture pixels, `pivot` normalised (0.5, 0.5 = centre).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.0f);

    Texture* GetTexture() const { return _texture.Get(); }
    Rect GetRect() const { return _rect; }
    // The pivot in pixels from the rectangle's lower-left corner.
    Vector2 Pivot() const { return {_pivot.x * _rect.width, _pivot.y * _rect.height}; }
    Vector2 NormalizedPivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }

private:
    Ref<Texture> _texture;
    std::shared_ptr<Texture> _ownedTexture;
    Rect _rect;
    Vector2 _pivot{0.5f, 0.5f};
    float _pixelsPerUnit = 100.0f;
};

}  // namespace engine::ui

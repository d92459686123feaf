/*
 * Puts a one-pixel texture into a sprite, gives the sprite to an Image on a new UI object under
 * the parent, and returns the image together with the texture.
 */
#include "foundation/scenes/SolidColorImage.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/Sprite.h"

SolidColorImage::Made SolidColorImage::Create(const std::string& name, engine::Transform* parent, engine::Color color) {
    auto texture = engine::ui::PixelTexture::Create(1, 1);
    texture->SetPixel(0, 0, color);
    texture->Apply();
    auto sprite = engine::ui::Sprite::Create(texture, engine::Rect(0, 0, 1, 1), {0.5f, 0.5f}, 1.0f);
    auto* image = engine::SceneObject::CreateUI(name, parent)->AddComponent<engine::ui::Image>();
    image->SetSprite(sprite);
    return {image, texture};
}

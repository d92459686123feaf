#pragma once
#include "engine/core/Color.h"
#include "engine/object/Ref.h"
#include "engine/ui/Sprite.h"
#include "engine/world/Drawer.h"

namespace engine {

// Draws a sprite in the world, tinted by a colour.
class SpriteDrawer : public Drawer {
    RINGLET_TYPE(SpriteDrawer, Drawer)
public:
    ui::Sprite* GetSprite() const { return _sprite.Get(); }
    void SetSprite(ui::Sprite* sprite) { _sprite = sprite; }
    Color GetColor() const { return _color; }
    void SetColor(Color value) { _color = value; }

private:
    Ref<ui::Sprite> _sprite;
    Color _color = Color::White();
};

}  // namespace engine

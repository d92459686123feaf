#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "engine/ui/Sprite.h"
#include "engine/world/SpriteDrawer.h"

// Shows one sprite of a list, picked at random, on its own object's sprite drawer at its first start.
class RandomSpriteOnStart : public engine::Script {
    RINGLET_TYPE(RandomSpriteOnStart, engine::Script)

protected:
    void OnCreate() override;
    void Start() override;

private:
    std::vector<engine::Ref<engine::ui::Sprite>> _sprites;
    engine::Ref<engine::SpriteDrawer> _render;
};

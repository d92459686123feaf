#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/object/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PixelTexture.h"

// A plain image of one colour for curtains and pop-up backdrops: a new object showing a sprite
// of a one-pixel texture (pivot at its centre, one pixel per unit).
class SolidColorImage {
public:
    SolidColorImage() = delete;

    struct Made {
        engine::ui::Image* image;
        std::shared_ptr<engine::ui::PixelTexture> texture;
    };
    static Made Create(const std::string& name, engine::Transform* parent, engine::Color color);
};

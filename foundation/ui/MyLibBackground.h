#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "engine/object/Serial.h"
#include "engine/ui/Sprite.h"

namespace MyLib {

// One named background picture of a BackgroundChange.
struct Background {
    std::string name;
    engine::Ref<engine::ui::Sprite> image;

    static void DeclareFields(engine::RecordBuilder<Background>& r) {
        r.Field("name", &Background::name).Field("image", &Background::image);
    }
};

}  // namespace MyLib

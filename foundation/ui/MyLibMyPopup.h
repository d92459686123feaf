#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "engine/object/Serial.h"
#include "foundation/ui/MyLibPopup.h"

namespace MyLib {

// A pop-up with a designer's tag, as designer data may list them.
struct MyPopup {
    std::string tag;
    engine::Ref<Popup> popup;

    static void DeclareFields(engine::RecordBuilder<MyPopup>& r) { r.Field("tag", &MyPopup::tag).Field("popup", &MyPopup::popup); }
};

}  // namespace MyLib

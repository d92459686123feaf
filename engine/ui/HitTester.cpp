/*
 * On creation, makes sure its object has a Canvas, adding one only when missing.
 */
#include "engine/ui/HitTester.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(HitTester, "engine.ui.HitTester") {}

void HitTester::OnCreate() {
    if (!GetComponent<Canvas>()) Owner()->AddComponent<Canvas>();
}

}  // namespace engine::ui

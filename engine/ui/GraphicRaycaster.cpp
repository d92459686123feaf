/*
 * Makes sure on waking that the raycaster's object has a canvas, adding one if there is none.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

RINGLET_DEFINE_TYPE(GraphicRaycaster, "engine.ui.GraphicRaycaster") {}

void GraphicRaycaster::Awake() {
    if (!GetComponent<Canvas>()) gameObject()->AddComponent<Canvas>();
}

}  // namespace engine::ui

/*
 * Hit-tests everything at the current mouse position and reports focus when some hit object sits
 * on the layer named "UI".
 */
#include "foundation/ui/MyLibUIFocus.h"

#include "engine/world/LayerTable.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerDispatcher.h"

namespace MyLib {

std::vector<engine::ui::TouchHit> UIFocus::GetEventSystemRaycastResults() {
    return engine::ui::PointerDispatcher::HitTestAll(engine::ui::Input::MousePosition());
}

bool UIFocus::IsPointerOverUIElement(const std::vector<engine::ui::TouchHit>& results) {
    const int uiLayer = engine::LayerTable::IndexOf("UI");
    // The whole list is searched, so an element of another layer lying on top does not hide a UI
    // one beneath it; hits without an object are passed over.
    for (const auto& hit : results)
        if (hit.object && hit.object->Layer() == uiLayer) return true;
    return false;
}

bool UIFocus::CheckFocus() { return IsPointerOverUIElement(GetEventSystemRaycastResults()); }

}  // namespace MyLib

#pragma once
#include "engine/ui/DesignerEvent.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A control that clicks: a press and a release on it while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
    RINGLET_TYPE(Button, Selectable)
public:
    DesignerEvent<>& onClick() { return _onClick; }
    // Clicks from code, under the same conditions as a tap.
    void Press();
    void OnPointerClick(PointerEventData& eventData) override;

private:
    DesignerEvent<> _onClick;
};

}  // namespace engine::ui

#pragma once
#include "engine/ui/DesignerEvent.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A control that clicks: a press and a release on it while it is interactable.
class Button : public Widget, public IClickReceiver {
    RINGLET_TYPE(Button, Widget)
public:
    DesignerEvent<>& OnClick() { return _onClick; }
    // Clicks from code, under the same conditions as a tap.
    void Press();
    void OnClicked(PointerEvent& eventData) override;

private:
    DesignerEvent<> _onClick;
};

}  // namespace engine::ui

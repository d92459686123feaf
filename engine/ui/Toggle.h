#pragma once
#include "engine/ui/DesignerEvent.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// An on/off control: a click flips it; its mark graphic shows while it is on.
class Toggle : public Widget, public IClickReceiver {
    RINGLET_TYPE(Toggle, Widget)
public:
    bool IsOn() const { return _isOn; }
    void SetOn(bool value) { Set(value, true); }
    void SetOnSilently(bool value) { Set(value, false); }
    Graphic* GetGraphic() const { return _graphic.Get(); }
    void SetGraphic(Graphic* g);
    DesignerEvent<bool>& OnValueChanged() { return _onValueChanged; }

    void OnClicked(PointerEvent& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(bool value, bool notify);
    void ShowMark();

    bool _isOn = true;
    Ref<Graphic> _graphic;
    DesignerEvent<bool> _onValueChanged;
};

}  // namespace engine::ui

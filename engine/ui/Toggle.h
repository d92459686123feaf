#pragma once
#include "engine/ui/DesignerEvent.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// An on/off control: a click flips it; its mark graphic shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
    RINGLET_TYPE(Toggle, Selectable)
public:
    bool isOn() const { return _isOn; }
    void isOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    Graphic* graphic() const { return _graphic.Get(); }
    void graphic(Graphic* g);
    DesignerEvent<bool>& onValueChanged() { return _onValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;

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

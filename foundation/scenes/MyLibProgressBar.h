#pragma once
#include "engine/loop/Routine.h"
#include "engine/object/AnchoredTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/DesignerEvent.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/core/MyBehaviour.h"

namespace MyLib {

// Fills its slider with a flickering ease and a percentage label, then moves to the scene
// "Home" through the shared user-interface manager's scene transition.
class ProgressBar : public MyBehaviour {
    RINGLET_TYPE(ProgressBar, MyBehaviour)
public:
    virtual void SetValueSlider();
    // Fills from where the slider stands to the maximum over the fill time.
    virtual void LoadProgress();
    virtual void Connected();
    // Waits while the value lies strictly between 0 and 80; it changes nothing.
    virtual engine::Routine Disconnected();

    float CurrentValue() const { return _currentValue; }
    engine::ui::DesignerEvent<> OnOpen;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    engine::ui::Slider* _slider() const { return GetComponent<engine::ui::Slider>(); }

    engine::Ref<engine::AnchoredTransform> _handle;
    engine::Ref<engine::ui::Text> _progressTxt;
    float _minValue = 0;
    float _maxValue = 0;
    float _currentValue = 0;
    float _timer = 0;

private:
    void ShowProgress();
    void MoveHome();

    engine::TweenHandle _fill;
};

}  // namespace MyLib

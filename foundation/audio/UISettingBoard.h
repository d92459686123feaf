#pragma once
#include "engine/loop/MonoBehaviour.h"
#include "engine/ui/RectMask2D.h"

// Slides a board of settings open and shut by animating the bottom padding of its mask:
// opening unmasks it from the bottom up, closing masks it again down to its full height.
class UISettingBoard : public engine::MonoBehaviour {
    RINGLET_TYPE(UISettingBoard, engine::MonoBehaviour)
public:
    static constexpr float kSlideSeconds = 0.1f;

    void Setting_OnClick();
    bool IsShow() const { return _isShow; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::ui::RectMask2D> _rectMask2D;
    float _height = 0;
    bool _isShow = false;
};

#pragma once
#include "engine/object/Script.h"
#include "engine/ui/RectClip.h"

// Slides a board of settings open and shut by animating the bottom padding of its mask:
// opening unmasks it from the bottom up, closing masks it again down to its full height.
class UISettingBoard : public engine::Script {
    RINGLET_TYPE(UISettingBoard, engine::Script)
public:
    static constexpr float kSlideSeconds = 0.1f;

    void Setting_OnClick();
    bool IsShow() const { return _isShow; }

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::ui::RectClip> _rectMask2D;
    float _height = 0;
    bool _isShow = false;
};

/*
 * Turns a click into a short tween of the mask's bottom padding, a flipped _isShow and a light
 * haptic. OnCreate must have found the mask and the height before, as the height is the padding of
 * the closed board.
 */
#include "foundation/audio/UISettingBoard.h"

#include <memory>

#include "engine/object/AnchoredTransform.h"
#include "engine/tween/Tween.h"
#include "foundation/audio/HapticManager.h"

RINGLET_DEFINE_TYPE(UISettingBoard, "UISettingBoard") {
    type.Field("_isShow", &UISettingBoard::_isShow);
    type.Method("Setting_OnClick", &UISettingBoard::Setting_OnClick);
}

void UISettingBoard::OnCreate() {
    _rectMask2D = GetComponent<engine::ui::RectClip>();
    // Without an AnchoredTransform the height stays 0, and both ends of the slide are then the
    // same.
    if (auto* rect = dynamic_cast<engine::AnchoredTransform*>(GetTransform())) _height = rect->Size().y;
}

void UISettingBoard::Setting_OnClick() {
    // The ends follow from _isShow, not from the present padding: a board 300 high opens from 300
    // to 0 and closes from 0 to 300.
    float from = _isShow ? 0.0f : _height;
    float to = _isShow ? _height : 0.0f;
    engine::Ref<engine::ui::RectClip> mask = _rectMask2D;
    engine::Vector4 padding = mask ? mask->Padding() : engine::Vector4();
    // The tween calls both lambdas after this method has returned, so the running value lives in
    // shared storage that they keep alive.
    auto value = std::make_shared<float>(from);
    engine::Tween::To(
        this, [value] { return *value; },
        [value, padding, mask](float v) {
            *value = v;
            engine::Vector4 p = padding;
            p.y = v;  // left, bottom, right, top
            if (mask) mask->SetPadding(p);
        },
        to, kSlideSeconds);
    _isShow = !_isShow;
    if (HapticManager* haptics = HapticManager::I()) haptics->PlayHaptic(engine::HapticPreset::LightImpact);
}

#pragma once
#include <cstdint>

#include "engine/object/Script.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"
#include "foundation/events/EventChannels.h"

// The coin counter of a game screen: shows the game's coin count, counts up to a changed count
// while the coin icon pulses, and shakes when the player cannot pay.
class UIMoneyBoard : public engine::Script {
    RINGLET_TYPE(UIMoneyBoard, engine::Script)
public:
    static constexpr float kPulseScale = 1.15f;
    static constexpr float kPulseSeconds = 0.15f;
    static constexpr float kCountSeconds = 1.0f;

    // isAnim: counts the label from the count shown last and pulses the icon; otherwise the
    // label shows the count at once.
    void UpdateCoinText(bool isAnim);
    void OnChangeCoin();
    void OnSceneReady();
    void OnNotEnoughCoin();
    void Add_OnClick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Pulse();

    engine::Ref<engine::ui::Text> _tmp;
    engine::Ref<engine::Transform> _coinObject;
    engine::Ref<VoidEventChannelSO> _onChangeCoin;
    engine::Ref<VoidEventChannelSO> _onGameReady;
    // The count shown last (or being counted up to).
    std::int64_t _oldCoin = 0;
    engine::TweenHandle _pulse;
};

/*
 * Keeps a coin label in step with the game's count. Two channels feed UpdateCoinText while the
 * board is enabled: a coin change animates, and the game becoming ready sets the text at once. The
 * count reached is kept in _oldCoin as the start of the next animation. The icon's pulse and the
 * board's shake run on transforms, apart from the label's count.
 */
#include "foundation/ui/UIMoneyBoard.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/audio/SoundManager.h"
#include "foundation/persistence/DataManager.h"
#include "foundation/persistence/GamePlayManager.h"

using engine::Delegate;

RINGLET_DEFINE_TYPE(UIMoneyBoard, "UIMoneyBoard") {
    type.Field("_tmp", &UIMoneyBoard::_tmp);
    type.Field("_coinObject", &UIMoneyBoard::_coinObject);
    type.Field("_onChangeCoin", &UIMoneyBoard::_onChangeCoin);
    type.Field("_onGameReady", &UIMoneyBoard::_onGameReady);
    type.Field("_oldCoin", &UIMoneyBoard::_oldCoin);
    type.Method("OnChangeCoin", &UIMoneyBoard::OnChangeCoin);
    type.Method("OnSceneReady", &UIMoneyBoard::OnSceneReady);
    type.Method("OnNotEnoughCoin", &UIMoneyBoard::OnNotEnoughCoin);
    type.Method("Add_OnClick", &UIMoneyBoard::Add_OnClick);
}

void UIMoneyBoard::OnEnable() {
    if (_onChangeCoin) _onChangeCoin->OnEventRaised += Delegate<void()>::Bind(this, &UIMoneyBoard::OnChangeCoin);
    if (_onGameReady) _onGameReady->OnEventRaised += Delegate<void()>::Bind(this, &UIMoneyBoard::OnSceneReady);
}

// Mirrors OnEnable pair by pair, so that turning the board off and on does not leave it subscribed
// twice.
void UIMoneyBoard::OnDisable() {
    if (_onChangeCoin) _onChangeCoin->OnEventRaised -= Delegate<void()>::Bind(this, &UIMoneyBoard::OnChangeCoin);
    if (_onGameReady) _onGameReady->OnEventRaised -= Delegate<void()>::Bind(this, &UIMoneyBoard::OnSceneReady);
}

// Without a save record the label keeps the text from the scene, and no warning is logged.
void UIMoneyBoard::Start() {
    if (DataManager::I()) UpdateCoinText(false);
}

void UIMoneyBoard::OnSceneReady() { UpdateCoinText(false); }
void UIMoneyBoard::OnChangeCoin() { UpdateCoinText(true); }

void UIMoneyBoard::UpdateCoinText(bool isAnim) {
    GamePlayManager* game = GamePlayManager::I();
    if (!game) {
        engine::Log::Warning("UIMoneyBoard: no GamePlayManager is running", this);
        return;
    }
    std::int64_t coin = game->COIN();
    engine::ui::Text* label = _tmp.Get();
    if (isAnim) {
        Pulse();
        // The count runs on 64 bits like the count itself, so a large count ends where it is.
        if (label) {
            // The getter and setter share this value, which must outlive the call because the
            // tween runs on after it. A change from 100 to 250 starts it at 100.
            auto shown = std::make_shared<std::int64_t>(_oldCoin);
            engine::Tween::To(
                label, [shown] { return *shown; },
                [shown, label](std::int64_t value) {
                    *shown = value;
                    label->SetText(std::to_string(value));
                },
                coin, kCountSeconds);
        }
    } else if (label) {
        label->SetText(std::to_string(coin));
    }
    // Set to the target at once, not as the count advances, and also when there is no label. A
    // change that comes during a count therefore starts from that count's target.
    _oldCoin = coin;
}

void UIMoneyBoard::Pulse() {
    engine::Transform* icon = _coinObject.Get();
    if (!icon) return;
    // A pulse that starts on a pulse still running would take its grown scale for the rest
    // scale and leave the icon grown: each pulse starts from the unit scale.
    _pulse.Kill();
    icon->SetLocalScale(engine::Vector3::One());
    // Two ping-pong cycles of 0.15 s grow the icon to 1.15 and bring it back to 1 after 0.3 s.
    _pulse = engine::Tween::LocalScale(icon, kPulseScale, kPulseSeconds).SetLoops(2, engine::CycleMode::PingPong);
}

void UIMoneyBoard::OnNotEnoughCoin() {
    engine::Transform* self = GetTransform();
    // Ends the running tweens on the board's transform before its angles are reset. A shake cut
    // short would otherwise leave its tilt as the start of the next one.
    engine::Tween::Kill(self);
    self->SetLocalAngles(engine::Vector3());
    engine::Tween::ShakeRotation(self, 0.5f, 10.0f, 50, 90, true, engine::ShakeJitter::Full);
}

void UIMoneyBoard::Add_OnClick() {
    if (SoundManager* sounds = SoundManager::I()) sounds->PlaySFX(TypeSound::SFX_Click);
}

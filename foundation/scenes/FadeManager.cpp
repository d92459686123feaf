/*
 * Fades a curtain image whenever the fade channel raises its event, listening only between
 * OnEnable and OnDisable. Without a channel or an image nothing happens.
 */
#include "foundation/scenes/FadeManager.h"

#include "engine/tween/Tween.h"

using engine::Color;
using engine::Delegate;

RINGLET_DEFINE_TYPE(FadeManager, "FadeManager") {
    type.Field("_fadeChannelSO", &FadeManager::_fadeChannelSO);
    type.Field("_imageComponent", &FadeManager::_imageComponent);
}

void FadeManager::OnEnable() {
    if (_fadeChannelSO) _fadeChannelSO->OnEventRaised += Delegate<void(bool, float, Color)>::Bind(this, &FadeManager::InitiateFade);
}

void FadeManager::OnDisable() {
    if (_fadeChannelSO) _fadeChannelSO->OnEventRaised -= Delegate<void(bool, float, Color)>::Bind(this, &FadeManager::InitiateFade);
}

void FadeManager::InitiateFade(bool fadeIn, float duration, Color) {
    engine::ui::Image* curtain = _imageComponent.Get();
    if (!curtain) return;
    // The curtain is always black; the requested colour is not used.
    engine::Tween::Kill(curtain);
    // Each fade jumps to its starting alpha, whatever an interrupted one had reached: fadeIn goes
    // from 0 to 1, fading out from 1 to 0.
    curtain->SetColor(Color(0, 0, 0, fadeIn ? 0.0f : 1.0f));
    engine::Tween::To(curtain, [curtain] { return curtain->GetColor(); }, [curtain](Color c) { curtain->SetColor(c); },
                      Color(0, 0, 0, fadeIn ? 1.0f : 0.0f), duration);
}

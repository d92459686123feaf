/*
 * Builds the pulse as one sequence owned by the caller: a one-second scale punch with an alpha
 * blink joined to it. Play and the completion handler both go through Reset, so a pulse starts and
 * finishes on the same plain look.
 */
#include "games/colour/FocusPulse.h"

#include <optional>

#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/core/UtilGame.h"

namespace {
constexpr engine::Vector3 kPunch{0.2f, 0.2f, 0};
constexpr float kPunchSeconds = 1;
constexpr int kVibrato = 10;
constexpr float kElasticity = 0.8f;
constexpr float kFadeAlpha = 0.3f;
constexpr float kFadeSeconds = 0.2f;
constexpr int kFadeCycles = 4;
}  // namespace

void FocusPulse::Play(engine::ui::Image* image, engine::Sequence& sequence) {
    // Killed even when there is no image, so a null image also ends an earlier pulse.
    sequence.Kill();
    if (!image) return;
    // A killed pulse can leave the scale and alpha midway, and the new tweens would start from
    // there.
    Reset(image);
    engine::TweenHandle fade = engine::Tween::To(
        image, [image] { return image->GetColor().a; },
        [image](float a) { image->SetColor(UtilGame::With(image->GetColor(), std::nullopt, std::nullopt, std::nullopt, a)); },
        kFadeAlpha, kFadeSeconds);
    // The alpha goes 1, 0.3, 1, 0.3, 1. An odd number of cycles would end the blink faded.
    fade.SetLoops(kFadeCycles, engine::CycleMode::PingPong);
    engine::Ref<engine::ui::Image> target(image);
    sequence = engine::Tween::Sequence();
    sequence.Append(engine::Tween::PunchScale(image->GetTransform(), kPunch, kPunchSeconds, kVibrato, kElasticity))
        .Join(fade)
        .SetTarget(image)
        .OnComplete([target] { Reset(target.Get()); });
}

void FocusPulse::Reset(engine::ui::Image* image) {
    if (!image) return;
    image->GetTransform()->SetLocalScale(engine::Vector3::One());
    image->SetColor(UtilGame::With(image->GetColor(), std::nullopt, std::nullopt, std::nullopt, 1.0f));
}

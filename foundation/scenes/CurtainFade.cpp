/*
 * Moves an image's alpha over a number of seconds, one step per frame.
 */
#include "foundation/scenes/CurtainFade.h"

#include <algorithm>

#include "engine/core/Time.h"

engine::Routine CurtainFade::Run(engine::Ref<engine::ui::Image> image, bool fadeIn, float seconds) {
    float t = 0;
    // For 0 seconds the loop is skipped, so the division never sees zero.
    while (t < seconds) {
        t += engine::Time::GameDelta();
        const float shown = std::clamp(t / seconds, 0.0f, 1.0f);
        // The image is read anew each frame, since it may be destroyed during a wait.
        SetAlpha(image.Get(), fadeIn ? shown : 1 - shown);
        co_await engine::NextFrame();
    }
    SetAlpha(image.Get(), fadeIn ? 1.0f : 0.0f);
}

void CurtainFade::SetAlpha(engine::ui::Image* image, float alpha) {
    if (!image) return;
    engine::Color c = image->GetColor();
    c.a = alpha;
    image->SetColor(c);
}

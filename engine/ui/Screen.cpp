/*
 * Holds the current screen settings in one function-local static and sends each change down the
 * same path: copy, edit the copy, validate, store, refresh the canvases. Validation comes before
 * the store, so a rejected change throws with the old settings still in place.
 */
#include "engine/ui/Screen.h"

#include <stdexcept>
#include <string>

#include "engine/core/StaticReset.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {
namespace {
ScreenSettings& S() {
    static ScreenSettings s;
    // Runs once, on the first call. The callback assigns the defaults directly, without the
    // validation and canvas refresh that Apply does.
    static const bool registered = (StaticReset::Register([] { s = ScreenSettings{}; }), true);
    (void)registered;
    return s;
}

void Validate(const ScreenSettings& s) {
    if (s.width <= 0 || s.height <= 0)
        throw std::invalid_argument("Screen size must be positive, got " + std::to_string(s.width) + "x" +
                                    std::to_string(s.height));
    // The negated comparison also rejects NaN, which a test for dpi <= 0 would let through.
    if (!(s.dpi > 0)) throw std::invalid_argument("Screen density must be positive");
    if (s.safeArea) {
        const Rect& r = *s.safeArea;
        // The slack absorbs float rounding at the far edges: on a 1080 wide screen a right edge of
        // 1080.0005 passes and 1080.01 throws.
        if (r.width < 0 || r.height < 0 || r.x < 0 || r.y < 0 || r.XMax() > static_cast<float>(s.width) + 1e-3f ||
            r.YMax() > static_cast<float>(s.height) + 1e-3f)
            throw std::invalid_argument("Safe area must lie inside the screen");
    }
}

void Apply(const ScreenSettings& next) {
    Validate(next);
    S() = next;
    UISystem::RefreshCanvases();
}
}  // namespace

int Screen::Width() { return S().width; }
int Screen::Height() { return S().height; }
float Screen::Dpi() { return S().dpi; }
float Screen::Density() { return S().dpi / 160.0f; }

Rect Screen::SafeArea() {
    if (S().safeArea) return *S().safeArea;
    return {0, 0, static_cast<float>(S().width), static_cast<float>(S().height)};
}

void Screen::Configure(const ScreenSettings& settings) { Apply(settings); }

void Screen::SetResolution(int w, int h) {
    ScreenSettings next = S();
    next.width = w;
    next.height = h;
    // A safe area chosen for the old size would not fit the new one.
    next.safeArea.reset();
    Apply(next);
}

void Screen::SetDpi(float value) {
    ScreenSettings next = S();
    next.dpi = value;
    Apply(next);
}

void Screen::SetSafeArea(Rect pixels) {
    ScreenSettings next = S();
    next.safeArea = pixels;
    Apply(next);
}

void Screen::ClearSafeArea() {
    ScreenSettings next = S();
    next.safeArea.reset();
    Apply(next);
}

// The reference is to the live settings, so later changes show through it; copy it to keep a
// snapshot.
const ScreenSettings& Screen::GetSettings() { return S(); }

void Screen::Reset() { Apply(ScreenSettings{}); }

}  // namespace engine::ui

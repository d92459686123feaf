#pragma once
#include <optional>

#include "engine/core/Rect.h"

namespace engine::ui {

// The device screen the host or a test chooses: size in pixels, pixel density and the safe area.
struct ScreenSettings {
    int width = 1080;
    int height = 1920;
    float dpi = 440;  // 2.75 pixels per density-independent point
    // In pixels from the lower-left corner; the whole screen when not given.
    std::optional<Rect> safeArea;
};

// The screen as the app reads it. Root canvases follow every change at once.
class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    // Pixels per density-independent point (dpi / 160).
    static float Density();
    static Rect SafeArea();

    // Test and host controls. Sizes must be positive, the density positive and the safe area
    // inside the screen; anything else throws std::invalid_argument and changes nothing.
    static void Configure(const ScreenSettings& settings);
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect pixels);
    static void ClearSafeArea();
    static const ScreenSettings& GetSettings();
    static void Reset();
};

}  // namespace engine::ui

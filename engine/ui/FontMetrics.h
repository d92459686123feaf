#pragma once

namespace engine::ui {

// The headless font: every character advances a fixed fraction of the font size and every line
// takes a fixed fraction of it, so laid-out sizes are exact numbers. Wide characters (East Asian
// scripts, pictographs) advance further. Tests and the host may install other ratios.
struct FontMetrics {
    float advance = 0.5f;      // em per narrow character, spaces included
    float wideAdvance = 1.0f;  // em per wide character
    float lineHeight = 1.25f;  // em per line

    float Advance(char32_t c, float fontSize) const;
    float LineHeight(float fontSize) const { return lineHeight * fontSize; }

    static const FontMetrics& Current();
    static void Set(const FontMetrics& metrics);
    static void Reset();
    // Bumped by every Set/Reset so cached layouts know when to redo themselves.
    static int Version();
};

}  // namespace engine::ui

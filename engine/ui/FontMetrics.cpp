/*
 * Holds the one set of font ratios in use, with a version that rises on each change, and computes
 * character advances from them.
 */
#include "engine/ui/FontMetrics.h"

#include "engine/core/StaticReset.h"

namespace engine::ui {
namespace {
struct State {
    FontMetrics metrics;
    int version = 1;
};
State& S() {
    static State s;
    // The static initialiser runs on the first call only, so the reset hook is registered once
    // however often the state is used.
    static const bool registered = (StaticReset::Register([] { FontMetrics::Reset(); }), true);
    (void)registered;
    return s;
}

bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFD);
}
}  // namespace

float FontMetrics::Advance(char32_t c, float fontSize) const {
    // At size 20 with the default ratios, 0x4E00 is wide and advances 20, while a Latin letter
    // advances 10.
    return (IsWide(c) ? wideAdvance : advance) * fontSize;
}

const FontMetrics& FontMetrics::Current() { return S().metrics; }

void FontMetrics::Set(const FontMetrics& metrics) {
    S().metrics = metrics;
    S().version++;
}

void FontMetrics::Reset() { Set(FontMetrics{}); }

int FontMetrics::Version() { return S().version; }

}  // namespace engine::ui

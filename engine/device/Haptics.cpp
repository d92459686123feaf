#include "engine/device/Haptics.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct State {
    std::mutex mutex;
    std::vector<HapticCall> calls;
    std::function<void(const HapticCall&)> listener;
};

State& S() {
    static State s;
    return s;
}

void Record(HapticCall call) {
    call.time = Clock::Get().Monotonic();
    std::function<void(const HapticCall&)> listener;
    {
        std::lock_guard lock(S().mutex);
        S().calls.push_back(call);
        listener = S().listener;
    }
    if (listener) listener(call);
}

float Clamped(const char* what, float v, float hi) {
    float c = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, hi);
    if (c != v) Log::Warning(std::string("Haptics: ") + what + " " + std::to_string(v) + " is out of range; using " + std::to_string(c));
    return c;
}

}  // namespace

const char* ToString(HapticPreset preset) { return NameOf(preset); }

std::string HapticCall::Describe() const {
    switch (kind) {
        case Kind::Preset: return std::string("preset ") + ToString(preset);
        case Kind::Constant: return Format("constant amplitude {0} frequency {1} for {2} s", amplitude, frequency, duration);
        case Kind::Stop: return "stop";
    }
    return "?";
}

void Haptics::PlayPreset(HapticPreset preset) { Record({HapticCall::Kind::Preset, preset, 0, 0, 0, 0}); }

void Haptics::PlayConstant(float amplitude, float frequency, float duration) {
    HapticCall call;
    call.kind = HapticCall::Kind::Constant;
    call.amplitude = Clamped("amplitude", amplitude, 1.0f);
    call.frequency = Clamped("frequency", frequency, 1.0f);
    call.duration = Clamped("duration", duration, INFINITY);
    Record(call);
}

void Haptics::Stop() {
    HapticCall call;
    call.kind = HapticCall::Kind::Stop;
    Record(call);
}

std::vector<HapticCall> Haptics::Calls() {
    std::lock_guard lock(S().mutex);
    return S().calls;
}

void Haptics::SetListener(std::function<void(const HapticCall&)> listener) {
    std::lock_guard lock(S().mutex);
    S().listener = std::move(listener);
}

void Haptics::Reset() {
    std::lock_guard lock(S().mutex);
    S().calls.clear();
    S().listener = nullptr;
}

}  // namespace engine

#include "engine/core/Time.h"

#include "engine/core/Clock.h"

namespace engine {

Time::State& Time::S() {
    static State state;
    return state;
}

void Time::Reset() {
    S() = State{};
    S().startMonotonic = Clock::Get().Monotonic();
}

float Time::RealSinceStart() {
    return static_cast<float>(Clock::Get().Monotonic() - S().startMonotonic);
}

}  // namespace engine

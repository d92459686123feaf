#pragma once
#include <functional>

namespace engine {

// Process-wide state that tests put back between cases: every module that keeps statics
// registers a reset here once (typically from a function-local static initialiser).
class StaticReset {
public:
    static void Register(std::function<void()> reset);
    // Runs every registered reset, in the reverse order of registration.
    static void RunAll();
};

}  // namespace engine

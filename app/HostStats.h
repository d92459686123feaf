#pragma once
#include <cstdint>
#include <string>

// What a long run watches for leaks and faults: the scene objects alive in every loaded scene
// (the kept-across-scenes one too), the timed routines and task waits still running, the tweens
// playing, and the exceptions stopped at the engine's boundaries since the start.
struct HostStats {
    std::int64_t objects = 0;
    int routines = 0;
    int tasks = 0;
    int tweens = 0;
    std::int64_t exceptions = 0;

    static HostStats Now();
    // "objects=N routines=N tasks=N tweens=N exceptions=N", the form the session reads.
    std::string Text() const;
};

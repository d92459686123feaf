#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Counts the exceptions that left app code and were stopped at one of the engine's boundaries (a
// hook, a routine step, a tween, a task nobody awaited, posted work, an SDK callback, the Android
// user-interface thread). The frame goes on after each; the count lets a long run prove that none
// happened. Safe from any thread.
class EscapedExceptions {
public:
    // One more stopped exception; `where` says which boundary stopped it and what it said.
    static void Note(std::string_view where);
    static std::int64_t Count();
    // The description of the latest one; empty while none came.
    static std::string Last();
    static void Reset();
};

}  // namespace engine

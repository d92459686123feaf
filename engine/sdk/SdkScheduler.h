#pragma once
#include <cstdint>
#include <functional>

namespace engine {

// When a service's answer arrives: after at least `frames` ticks of the SDK frame hook and at
// least `seconds` of real time. Real time, because the services keep running while the game's
// time scale is 0 (the consent start-up holds game time still while it waits for them).
struct SdkDelay {
    int frames = 1;  // below 1 counts as 1: no answer ever arrives inside the call that asked
    double seconds = 0;
    static SdkDelay Frames(int k) { return {k, 0}; }
    static SdkDelay Seconds(double s) { return {1, s}; }
};

// Delivers the stand-ins' callbacks on the main thread, in the queue phase of a frame (a hook in
// FramePhase::Queue, right after the app notices and the main-thread queue). Work that falls due
// in the same tick runs in the order it was scheduled; an exception leaving one item is logged
// and the others still run.
class SdkScheduler {
public:
    // Safe from any thread.
    static void Schedule(SdkDelay delay, std::function<void()> work);
    // Items not yet run.
    static int Pending();
    // Ticks run since the last reset.
    static std::int64_t Ticks();
    // Drops every pending item and unhooks from the frame loop.
    static void Reset();
};

}  // namespace engine

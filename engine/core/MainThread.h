#pragma once
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// The one thread-safe entry into the engine: work posted from any thread runs on the main thread
// in the queue phase of the next frame, in the order it was posted.
class MainThread {
public:
    static void Post(std::function<void()> work);

    // Runs everything posted so far (work posted while draining waits for the next drain). An
    // exception leaving one item is logged at error level and the rest still run. Answers the
    // number of items run.
    static int Drain();
    static int Pending();

    // The thread that drains the queue; set when the engine starts.
    static void BindToCurrentThread();
    static bool IsMainThread();
    static void Reset();
};

}  // namespace engine

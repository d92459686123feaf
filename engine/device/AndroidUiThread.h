#pragma once
#include <functional>

namespace engine {

enum class AndroidUiMode {
    Thread,  // runnables run on a real second thread, as on the phone
    Manual,  // runnables wait until a test runs them with RunPending()
};

// Android's user-interface thread, where "runOnUiThread" sends its runnables, one at a time in
// the order posted. An exception leaving a runnable is logged and the thread goes on.
class AndroidUiThread {
public:
    static void Post(std::function<void()> runnable);

    // Switching to Manual waits for the runnable that is running; queued ones stay queued.
    static void SetMode(AndroidUiMode mode);
    static AndroidUiMode Mode();

    // Manual mode: runs what is queued (and what that queues) on the calling thread, which counts
    // as the UI thread meanwhile. Answers the number run.
    static int RunPending();
    // Thread mode: waits, at most timeoutSeconds of real time, until nothing is queued or
    // running. Answers whether that happened.
    static bool WaitIdle(double timeoutSeconds = 5);
    static int Pending();
    static bool IsUiThread();

    // Stops the thread, drops what is queued, back to Thread mode. Not from the UI thread.
    static void Reset();
};

}  // namespace engine

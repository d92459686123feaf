/*
 * Runs posted runnables one at a time, on a worker thread started on demand or, in Manual mode, on
 * the thread that calls RunPending. Post appends to the queue of one process-wide State; Loop or
 * RunPending takes from its front and hands the runnable to RunOne, which keeps exceptions from
 * going further. One mutex guards the queue, the mode and the flags, and is released while a
 * runnable runs. Stopping the worker leaves the queue as it is, so a change of mode loses no work.
 */
#include "engine/device/AndroidUiThread.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/EscapedExceptions.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

thread_local bool onUiThread = false;

struct State {
    std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<std::function<void()>> queue;
    std::thread worker;
    AndroidUiMode mode = AndroidUiMode::Thread;
    bool stop = false;
    bool running = false;

    ~State() { StopWorker(); }

    // Lets the current runnable finish, then joins. Clearing stop afterwards allows a later worker
    // to run.
    void StopWorker() {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        wake.notify_all();
        if (worker.joinable()) worker.join();
        std::lock_guard lock(mutex);
        stop = false;
    }
};

State& S() {
    static State s;
    return s;
}

// An exception leaving a thread's function would end the process, so nothing thrown may pass, even
// types not derived from std::exception.
void RunOne(std::function<void()>& runnable) {
    try {
        runnable();
    } catch (const std::exception& e) {
        std::string text = std::string("Exception on the Android UI thread: ") + e.what();
        EscapedExceptions::Note(text);
        Log::Exception(text);
    } catch (...) {
        EscapedExceptions::Note("Exception on the Android UI thread");
        Log::Exception("Exception on the Android UI thread");
    }
}

void Loop() {
    onUiThread = true;
    auto& s = S();
    std::unique_lock lock(s.mutex);
    for (;;) {
        s.wake.wait(lock, [&] { return s.stop || !s.queue.empty(); });
        if (s.stop) return;
        auto runnable = std::move(s.queue.front());
        s.queue.pop_front();
        // The queue can be empty while its last runnable is still busy; this flag keeps WaitIdle
        // from answering too early.
        s.running = true;
        // The mutex is not recursive, so a runnable that calls Post would block forever if it were
        // still held.
        lock.unlock();
        RunOne(runnable);
        lock.lock();
        s.running = false;
        if (s.queue.empty()) s.idle.notify_all();
    }
}

}  // namespace

void AndroidUiThread::Post(std::function<void()> runnable) {
    if (!runnable) return;
    auto& s = S();
    {
        std::lock_guard lock(s.mutex);
        s.queue.push_back(std::move(runnable));
        if (s.mode != AndroidUiMode::Thread) return;
        if (!s.worker.joinable()) s.worker = std::thread(Loop);
    }
    s.wake.notify_one();
}

void AndroidUiThread::SetMode(AndroidUiMode mode) {
    auto& s = S();
    {
        std::lock_guard lock(s.mutex);
        if (s.mode == mode) return;
        // Set before the worker stops, so that a Post in between only queues and starts no new
        // worker.
        s.mode = mode;
    }
    if (mode == AndroidUiMode::Manual) {
        s.StopWorker();
        return;
    }
    std::lock_guard lock(s.mutex);
    // Runnables queued in Manual mode would otherwise sit until the next Post. No notify is
    // needed, since Loop checks the queue before it sleeps.
    if (!s.queue.empty() && !s.worker.joinable()) s.worker = std::thread(Loop);
}

AndroidUiMode AndroidUiThread::Mode() {
    std::lock_guard lock(S().mutex);
    return S().mode;
}

int AndroidUiThread::RunPending() {
    auto& s = S();
    int ran = 0;
    const bool was = onUiThread;
    onUiThread = true;
    for (;;) {
        std::function<void()> runnable;
        {
            std::lock_guard lock(s.mutex);
            // The mode is read again on each pass, so a runnable that switches to Thread mode ends
            // this loop.
            if (s.mode != AndroidUiMode::Manual || s.queue.empty()) break;
            runnable = std::move(s.queue.front());
            s.queue.pop_front();
        }
        RunOne(runnable);
        ++ran;
    }
    onUiThread = was;
    return ran;
}

bool AndroidUiThread::WaitIdle(double timeoutSeconds) {
    auto& s = S();
    std::unique_lock lock(s.mutex);
    if (s.mode == AndroidUiMode::Manual) return s.queue.empty();
    return s.idle.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                           [&] { return s.queue.empty() && !s.running; });
}

int AndroidUiThread::Pending() {
    std::lock_guard lock(S().mutex);
    return static_cast<int>(S().queue.size());
}

bool AndroidUiThread::IsUiThread() { return onUiThread; }

void AndroidUiThread::Reset() {
    auto& s = S();
    s.StopWorker();
    std::lock_guard lock(s.mutex);
    s.queue.clear();
    s.mode = AndroidUiMode::Thread;
}

}  // namespace engine

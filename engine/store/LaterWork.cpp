/*
 * Runs posted functions one after another on a single detached thread. Post adds to a list under a
 * lock and wakes the thread, which takes the whole list at once and runs it unlocked, so a caller
 * never waits for work in progress.
 */
#include "engine/store/LaterWork.h"

#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

struct Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::vector<std::function<void()>> pending;
    const pid_t process = ::getpid();

    Worker() {
        std::thread([this] {
            std::unique_lock lock(mutex);
            for (;;) {
                wake.wait(lock, [this] { return !pending.empty(); });
                std::vector<std::function<void()>> batch;
                batch.swap(pending);
                lock.unlock();
                for (auto& work : batch) {
                    try {
                        work();
                    } catch (...) {
                        // Freeing does not throw; nothing else is posted here.
                    }
                }
                // Destroys the functions, and whatever they captured, before the lock is taken
                // again.
                batch.clear();
                lock.lock();
            }
        }).detach();
    }
};

Worker& W() {
    static Worker* worker = new Worker;  // never destroyed: its thread may still wait on it
    return *worker;
}

}  // namespace

void LaterWork::Post(std::function<void()> work) {
    if (!work) return;
    auto& w = W();
    // Checked before the mutex is touched: a fork copies it as it stood, perhaps locked by a
    // thread the child does not have.
    if (w.process != ::getpid()) {
        work();
        return;
    }
    {
        std::lock_guard lock(w.mutex);
        w.pending.push_back(std::move(work));
    }
    w.wake.notify_one();
}

}  // namespace engine

/*
 * Holds posted work in one process-wide queue until Drain runs it on the calling thread. The mutex
 * guards both the items and the id of the owning thread, and it is never held while an item runs.
 */
#include "engine/core/MainThread.h"

#include <exception>

#include "engine/core/EscapedExceptions.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> items;
    // Until a bind or reset, the owner is whichever thread first touched the queue.
    std::thread::id owner = std::this_thread::get_id();
};

Queue& Q() {
    static Queue q;
    return q;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    // Calling an empty std::function would throw, so it is never queued.
    if (!work) return;
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    q.items.push_back(std::move(work));
}

int MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        auto& q = Q();
        std::lock_guard lock(q.mutex);
        // Taking the whole batch by swap lets items call Post without blocking on the mutex, and
        // leaves their new work for the next drain.
        batch.swap(q.items);
    }
    for (auto& item : batch) {
        try {
            item();
        } catch (const std::exception& e) {
            std::string text = std::string("Unhandled exception in posted work: ") + e.what();
            EscapedExceptions::Note(text);
            Log::Error(text);
        } catch (...) {
            EscapedExceptions::Note("Unhandled exception in posted work");
            Log::Error("Unhandled exception in posted work");
        }
    }
    // Items that threw are counted too.
    return static_cast<int>(batch.size());
}

int MainThread::Pending() {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    return static_cast<int>(q.items.size());
}

void MainThread::BindToCurrentThread() {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    q.owner = std::this_thread::get_id();
}

bool MainThread::IsMainThread() {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    return q.owner == std::this_thread::get_id();
}

void MainThread::Reset() {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    // Pending work is dropped without being run.
    q.items.clear();
    q.owner = std::this_thread::get_id();
}

}  // namespace engine

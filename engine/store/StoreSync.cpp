#include "engine/store/StoreSync.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/loop/LazyFrameHook.h"
#include "engine/store/JsonFileStore.h"

namespace engine {
namespace {

struct Registry {
    // Held while Now() flushes, so that a store cannot be destroyed under it. Stores never take
    // it while holding their own lock, so the two never wait on each other.
    std::mutex mutex;
    std::vector<JsonFileStore*> stores;
    std::atomic<bool> posted{false};
};

Registry& R() {
    static Registry registry;
    return registry;
}

LazyFrameHook& EndOfFrame() {
    static LazyFrameHook hook(FramePhase::EndOfFrame, [] { StoreSync::Now(); });
    return hook;
}

}  // namespace

bool StoreSync::Now() {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    bool all = true;
    for (JsonFileStore* store : r.stores) all = store->Settle() && all;
    return all;
}

void StoreSync::Add(JsonFileStore* store) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    r.stores.push_back(store);
}

void StoreSync::Remove(JsonFileStore* store) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    std::erase(r.stores, store);
}

void StoreSync::Requested() {
    // Frame hooks belong to the main thread; from elsewhere the main thread is asked to add it.
    if (MainThread::IsMainThread()) {
        EndOfFrame().Ensure();
    } else if (!R().posted.exchange(true)) {
        MainThread::Post([] {
            R().posted = false;
            EndOfFrame().Ensure();
        });
    }
}

}  // namespace engine

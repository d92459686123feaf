#include "engine/sdk/SdkScheduler.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/MainThread.h"
#include "engine/core/StaticReset.h"
#include "engine/loop/Engine.h"
#include "engine/loop/FrameHooks.h"
#include "engine/object/World.h"

namespace engine {
namespace {

struct Item {
    std::int64_t dueTick;
    double dueTime;
    std::function<void()> work;
};

struct State {
    std::mutex mutex;
    std::vector<Item> items;
    std::int64_t ticks = 0;
    int hookId = 0;
};

State& S() {
    static State s;
    return s;
}

void Tick() {
    auto& s = S();
    std::vector<Item> due;
    {
        std::lock_guard lock(s.mutex);
        ++s.ticks;
        double now = Clock::Get().Monotonic();
        auto it = std::stable_partition(s.items.begin(), s.items.end(), [&](const Item& i) {
            return !(i.dueTick <= s.ticks && i.dueTime <= now);
        });
        due.assign(std::make_move_iterator(it), std::make_move_iterator(s.items.end()));
        s.items.erase(it, s.items.end());
    }
    for (auto& item : due) World::Guard(nullptr, "SDK callback", item.work);
}

// Main thread only: FrameHooks is not thread-safe.
void InstallHook() {
    int old;
    {
        std::lock_guard lock(S().mutex);
        old = S().hookId;
    }
    if (old) FrameHooks::Remove(old);
    int id = FrameHooks::Add(FramePhase::Queue, &Tick);
    std::lock_guard lock(S().mutex);
    S().hookId = id;
}

void InstallHookIfMissing() {
    bool missing;
    {
        std::lock_guard lock(S().mutex);
        missing = S().hookId == 0;
    }
    if (missing) InstallHook();
}

// Every boot starts with a fresh list of frame hooks (Engine::Reset clears them), so the hook is
// put back at each boot; registered at load time so that no start-up hook of the app can be
// running while the list of start-up hooks grows.
[[maybe_unused]] const bool kBootHook = (Engine::AddStartupHook(&InstallHook), true);

[[maybe_unused]] const bool kResetRegistered = (StaticReset::Register(&SdkScheduler::Reset), true);

}  // namespace

void SdkScheduler::Schedule(SdkDelay delay, std::function<void()> work) {
    if (!work) return;
    auto& s = S();
    double now = Clock::Get().Monotonic();
    bool missing;
    {
        std::lock_guard lock(s.mutex);
        s.items.push_back({s.ticks + std::max(1, delay.frames), now + std::max(0.0, delay.seconds), std::move(work)});
        missing = s.hookId == 0;
    }
    if (!missing) return;
    if (MainThread::IsMainThread()) InstallHookIfMissing();
    else MainThread::Post(&InstallHookIfMissing);
}

int SdkScheduler::Pending() {
    std::lock_guard lock(S().mutex);
    return static_cast<int>(S().items.size());
}

std::int64_t SdkScheduler::Ticks() {
    std::lock_guard lock(S().mutex);
    return S().ticks;
}

void SdkScheduler::Reset() {
    std::vector<Item> dropped;  // destroyed outside the lock: captured stand-ins may go with them
    int hook;
    {
        std::lock_guard lock(S().mutex);
        dropped.swap(S().items);
        S().ticks = 0;
        hook = S().hookId;
        S().hookId = 0;
    }
    if (hook) FrameHooks::Remove(hook);
}

}  // namespace engine

// 1,000 routines waiting on game-time delays against resuming 1,000 plain callbacks, and an hour
// of app time in fast-forward over 200 idle components.
#include <benchmark/benchmark.h>

#include <functional>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Scheduler.h"
#include "engine/object/Script.h"
#include "engine/object/World.h"

namespace engine {
namespace {

class Waiter : public Script {
    RINGLET_TYPE(Waiter, Script)
public:
    int resumed = 0;
    Routine Loop() {
        for (;;) {
            co_await WaitGameSeconds(0);
            ++resumed;
        }
    }
};
RINGLET_DEFINE_TYPE(Waiter, "Bench.Waiter") {}

class Idle : public Script {
    RINGLET_TYPE(Idle, Script)
};
RINGLET_DEFINE_TYPE(Idle, "Bench.Idle") {}

void Fresh() {
    Engine::Reset();
    Clock::Set(std::make_shared<FakeClock>());
    Engine::Boot();
}

void BM_PlainCallbacks1000(benchmark::State& state) {
    int n = 0;
    std::vector<std::function<void()>> callbacks(1000, [&n] { ++n; });
    for (auto _ : state)
        for (auto& c : callbacks) c();
    benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_PlainCallbacks1000);

void BM_Routines1000GameTimeWaits(benchmark::State& state) {
    Fresh();
    auto go = SceneObject::Create("w");
    auto* w = go->AddComponent<Waiter>();
    for (int i = 0; i < 1000; ++i) w->StartRoutine(w->Loop());
    auto& t = Time::S();
    for (auto _ : state) {
        // One frame's worth of time for the waits, then the routine phase alone.
        t.frameCount++;
        t.gameTime += 1.0 / 60;
        Scheduler::Get().RunRoutines();
    }
    benchmark::DoNotOptimize(w->resumed);
}
BENCHMARK(BM_Routines1000GameTimeWaits);

void BM_FastForwardHourOver200Idle(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Fresh();
        for (int i = 0; i < 200; ++i) SceneObject::Create("idle")->AddComponent<Idle>();
        state.ResumeTiming();
        for (int i = 0; i < 216000; ++i) Engine::StepBy(Engine::FrameSeconds);
    }
}
BENCHMARK(BM_FastForwardHourOver200Idle)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace engine

// 1,000 routines waiting on game-time delays against resuming 1,000 plain callbacks; the
// routines phase with 1,000 routines whose waits are far from over against the phase with none;
// and an hour of app time in fast-forward over 200 idle components.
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
    Routine Sleep() {
        for (;;) {
            co_await WaitGameSeconds(1e12);  // never over, however long the benchmark runs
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

// Each callback counts, as each routine below does when it goes on.
void BM_PlainCallbacks1000(benchmark::State& state) {
    int n = 0;
    std::vector<std::function<void()>> callbacks(1000, [&n] { ++n; });
    for (auto _ : state) {
        for (auto& c : callbacks) c();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_PlainCallbacks1000);

// `count` routines made by `make` on one script, then per iteration one frame's worth of time
// for the waits and the routines phase alone; answers how often they resumed.
int RoutinesPhase(benchmark::State& state, int count, Routine (Waiter::*make)()) {
    Fresh();
    auto go = SceneObject::Create("w");
    auto* w = go->AddComponent<Waiter>();
    for (int i = 0; i < count; ++i) w->StartRoutine((w->*make)());
    auto& t = Time::S();
    for (auto _ : state) {
        t.frameCount++;
        t.gameTime += 1.0 / 60;
        Scheduler::Get().RunRoutines();
    }
    return w->resumed;
}

void BM_Routines1000GameTimeWaits(benchmark::State& state) {
    if (RoutinesPhase(state, 1000, &Waiter::Loop) != 1000 * static_cast<int>(state.iterations()))
        state.SkipWithError("routines did not all resume");
}
BENCHMARK(BM_Routines1000GameTimeWaits);

void BM_RoutinesPassEmpty(benchmark::State& state) { RoutinesPhase(state, 0, &Waiter::Loop); }
BENCHMARK(BM_RoutinesPassEmpty);

void BM_RoutinesPass1000LongWaits(benchmark::State& state) {
    if (RoutinesPhase(state, 1000, &Waiter::Sleep) != 0) state.SkipWithError("a routine resumed before its time");
}
BENCHMARK(BM_RoutinesPass1000LongWaits);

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

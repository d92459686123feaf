// One tween update of 10,000 live float tweens, against hand-written loops that animate the
// same 10,000 floats with the same ease (the library default, out-quad).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/pairs/PairedRatios.h"
#include "engine/core/StaticReset.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

constexpr int kCount = 10'000;
constexpr float kDt = 1.0f / 60.0f;
// Long enough that no tween completes however many frames the benchmark runs.
constexpr float kDuration = 1e7f;

float Duration(int i) { return kDuration + static_cast<float>(i % 7); }

void BM_TweenUpdate(benchmark::State& state) {
    std::vector<float> values(kCount, 0.0f);
    for (int i = 0; i < kCount; ++i) {
        float* v = &values[i];
        engine::Tween::To([v] { return *v; }, [v](float x) { *v = x; }, static_cast<float>(i), Duration(i));
    }
    auto& manager = engine::TweenManager::Get();
    for (auto _ : state) {
        manager.Update(kDt, kDt);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
    engine::StaticReset::RunAll();
}
BENCHMARK(BM_TweenUpdate);

// What a game would write by hand: per animated value its own start, end, time and duration,
// and a pointer to the value it drives.
struct Anim {
    float* value;
    float from, to, elapsed, duration;
};

void BM_PlainLoop(benchmark::State& state) {
    std::vector<float> values(kCount, 0.0f);
    std::vector<Anim> anims;
    anims.reserve(kCount);
    for (int i = 0; i < kCount; ++i) anims.push_back({&values[i], 0.0f, static_cast<float>(i), 0.0f, Duration(i)});
    for (auto _ : state) {
        for (Anim& a : anims) {
            a.elapsed += kDt;
            float t = a.elapsed < a.duration ? a.elapsed / a.duration : 1.0f;
            *a.value = a.from + (a.to - a.from) * engine::Easing::Evaluate(engine::kDefaultEase, t);
        }
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_PlainLoop);

// The tightest form: the values in one array and the ease written inline, which the compiler
// can vectorise. For scale only; nothing with per-value callbacks gets there.
void BM_PlainLoopInlineEase(benchmark::State& state) {
    std::vector<float> values(kCount, 0.0f), from(kCount, 0.0f), to(kCount), elapsed(kCount, 0.0f), duration(kCount);
    for (int i = 0; i < kCount; ++i) {
        to[i] = static_cast<float>(i);
        duration[i] = Duration(i);
    }
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) {
            elapsed[i] += kDt;
            float t = elapsed[i] < duration[i] ? elapsed[i] / duration[i] : 1.0f;
            values[i] = from[i] + (to[i] - from[i]) * (t * (2 - t));
        }
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_PlainLoopInlineEase);

}  // namespace

int main(int argc, char** argv) {
    using bench::PairedRatios;
    PairedRatios::Add("BM_TweenUpdate", "BM_PlainLoopInlineEase", 4);
    PairedRatios::Add("BM_TweenUpdate", "BM_PlainLoop", 0);
    return PairedRatios::Main(argc, argv);
}

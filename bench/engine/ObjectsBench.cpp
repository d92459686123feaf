// Instantiating a 10-object template against building the same subtree in code, and a frame of
// 1,000 update hooks against a plain loop of 1,000 virtual calls, with a whole engine frame
// beside it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/engine/PlainUpdatable.h"

#include "engine/core/Clock.h"
#include "engine/loop/Engine.h"
#include "engine/object/Documents.h"
#include "engine/object/Script.h"
#include "engine/object/World.h"

namespace engine {
namespace {

class Counter : public Script {
    RINGLET_TYPE(Counter, Script)
public:
    int value = 0;
    Ref<Counter> next;

protected:
    void Update() override { ++value; }
};
RINGLET_DEFINE_TYPE(Counter, "Bench.Counter") {
    type.Field("value", &Counter::value);
    type.Field("next", &Counter::next);
}

void Fresh() {
    Engine::Reset();
    Clock::Set(std::make_shared<FakeClock>());
    Engine::Boot();
}

SceneObject* BuildInCode(Transform* parent) {
    auto root = SceneObject::Create("Root", parent);
    Counter* prev = root->AddComponent<Counter>();
    for (int i = 0; i < 9; ++i) {
        auto child = SceneObject::Create("Child", root->GetTransform());
        auto* c = child->AddComponent<Counter>();
        prev->next = c;
        prev = c;
    }
    return root.Get();
}

void BM_BuildSubtreeInCode(benchmark::State& state) {
    Fresh();
    auto holder = SceneObject::Create("Holder");
    for (auto _ : state) {
        SceneObject* g = BuildInCode(holder->GetTransform());
        benchmark::DoNotOptimize(g);
        state.PauseTiming();
        Object::DestroyNow(g);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildSubtreeInCode);

void BM_InstantiateTemplate(benchmark::State& state) {
    Fresh();
    auto holder = SceneObject::Create("Holder");
    SceneObject* source = BuildInCode(nullptr);
    auto doc = Documents::StoreObject(*source);
    Object::DestroyNow(source);
    SceneObject* tmpl = Documents::LoadTemplate(doc, "Ten");
    for (auto _ : state) {
        SceneObject* g = Documents::Instantiate(*tmpl, holder->GetTransform());
        benchmark::DoNotOptimize(g);
        state.PauseTiming();
        Object::DestroyNow(g);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateTemplate);

// One heap object per counter, called through its base, as the world keeps its components.
void BM_PlainVirtualCalls1000(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainUpdatable>> items;
    for (int i = 0; i < 1000; ++i) items.push_back(PlainUpdatable::MakeCounter());
    for (auto _ : state) {
        for (auto& p : items) p->Update();
        benchmark::ClobberMemory();
    }
    int sum = 0;
    for (auto& p : items) sum += p->Value();
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_PlainVirtualCalls1000);

std::vector<Ref<SceneObject>> ThousandCounters() {
    std::vector<Ref<SceneObject>> keep;
    for (int i = 0; i < 1000; ++i) {
        auto go = SceneObject::Create("c");
        go->AddComponent<Counter>();
        keep.push_back(go);
    }
    Engine::StepBy(Engine::FrameSeconds);  // their start hooks
    return keep;
}

void BM_FrameOf1000Updates(benchmark::State& state) {
    Fresh();
    auto keep = ThousandCounters();
    for (auto _ : state) World::Get().RunUpdates();
}
BENCHMARK(BM_FrameOf1000Updates);

// Every phase of a frame over the same 1,000 components: the update pass, the late-update pass
// and the rest of the frame's fixed costs.
void BM_EngineStepOf1000Updates(benchmark::State& state) {
    Fresh();
    auto keep = ThousandCounters();
    for (auto _ : state) Engine::StepBy(Engine::FrameSeconds);
}
BENCHMARK(BM_EngineStepOf1000Updates);

}  // namespace
}  // namespace engine

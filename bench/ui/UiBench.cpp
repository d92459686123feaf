// Costs of the per-frame user-interface work on a screen of the app's size: ten panels of thirty
// buttons with labels, most of them hidden, as the game scene keeps them.
#include <benchmark/benchmark.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/HitTester.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UISystem.h"

namespace {

using namespace engine;
using namespace engine::ui;

// A booted engine with the benchmark screen in it, built anew by each benchmark function that
// declares one, before its timing loop, so the set-up is not counted. What it sets up is global:
// two scenes must not overlap, since destroying one resets the engine under the other.
struct Scene {
    Scene() {
        Log::SetConsoleLevel(Log::Silent());
        // Clears static and engine state left from before. The fake clock has to be in place
        // before Boot, so that nothing started there reads the real one.
        StaticReset::RunAll();
        Engine::Reset();
        Clock::Set(std::make_shared<FakeClock>());
        Engine::Boot();
        SceneObject* root = SceneObject::CreateUI("Canvas").Get();
        root->AddComponent<Canvas>();
        root->AddComponent<HitTester>();
        for (int p = 0; p < 10; ++p) {
            SceneObject* panel = SceneObject::CreateUI("Panel" + std::to_string(p), root->GetTransform()).Get();
            auto* rt = dynamic_cast<AnchoredTransform*>(panel->GetTransform());
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({1, 1});
            rt->SetSize({0, 0});
            auto* group = panel->AddComponent<CanvasGroup>();
            panel->AddComponent<Image>();
            // Panels 0 to 8 get a disabled canvas of their own and alpha 0. Only panel 9 stays
            // visible, with 30 of the 300 buttons, so the figures depend on how cheaply hidden
            // panels are handled.
            if (p != 9) panel->AddComponent<Canvas>()->SetEnabled(false);  // hidden panels
            if (p != 9) group->SetAlpha(0);
            for (int b = 0; b < 30; ++b) {
                SceneObject* go = SceneObject::CreateUI("Button" + std::to_string(b), panel->GetTransform()).Get();
                auto* br = dynamic_cast<AnchoredTransform*>(go->GetTransform());
                br->SetAnchorMin({0, 0});
                br->SetAnchorMax({0, 0});
                br->SetPivot({0, 0});
                // A grid of five columns and six rows: button 7 is in column 2, row 1, at (400,
                // 150). The integer division b / 5 gives the row.
                br->SetAnchorOffset({static_cast<float>(b % 5) * 200.0f, static_cast<float>(b / 5) * 150.0f});
                br->SetSize({180, 120});
                go->AddComponent<Image>();
                go->AddComponent<Button>();
                SceneObject* label = SceneObject::CreateUI("Label", go->GetTransform()).Get();
                label->AddComponent<Text>()->SetText("Button " + std::to_string(b));
            }
        }
    }
    ~Scene() {
        // Tears down in the reverse order of the set-up, so the fake clock outlives the engine
        // that runs on it.
        Engine::Reset();
        StaticReset::RunAll();
        Clock::Reset();
    }
};

void BM_HitTestAll(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) benchmark::DoNotOptimize(PointerDispatcher::HitTestAll({500, 300}));
}
BENCHMARK(BM_HitTestAll);

void BM_LayoutPass(benchmark::State& state) {
    Scene scene;
    // Nothing changes between passes, so after the first one this times layout of an unchanged
    // screen.
    for (auto _ : state) UISystem::RunLayout();
}
BENCHMARK(BM_LayoutPass);

void BM_Dump(benchmark::State& state) {
    Scene scene;
    UIDriver driver;
    for (auto _ : state) benchmark::DoNotOptimize(driver.Dump());
}
BENCHMARK(BM_Dump);

void BM_IdleFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) Engine::StepBy(Engine::FrameSeconds);
}
BENCHMARK(BM_IdleFrame);

void BM_WrapParagraph(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "word" + std::to_string(i) + " ";
    // Needs no scene. The text is 270 characters, from "word0 " to "word39 ", wrapped anew each
    // time.
    for (auto _ : state)
        benchmark::DoNotOptimize(TextLayout::Compute(text, {40, true, BoxAlign::UpperLeft}, Rect{0, 0, 875, 0}));
}
BENCHMARK(BM_WrapParagraph);

}  // namespace

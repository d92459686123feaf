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
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UISystem.h"

namespace {

using namespace engine;
using namespace engine::ui;

struct Scene {
    Scene() {
        Log::SetConsoleLevel(Log::Silent());
        StaticReset::RunAll();
        Engine::Reset();
        Clock::Set(std::make_shared<FakeClock>());
        Engine::Boot();
        GameObject* root = GameObject::CreateUI("Canvas").Get();
        root->AddComponent<Canvas>();
        root->AddComponent<GraphicRaycaster>();
        for (int p = 0; p < 10; ++p) {
            GameObject* panel = GameObject::CreateUI("Panel" + std::to_string(p), root->transform()).Get();
            auto* rt = dynamic_cast<RectTransform*>(panel->transform());
            rt->anchorMin({0, 0});
            rt->anchorMax({1, 1});
            rt->sizeDelta({0, 0});
            auto* group = panel->AddComponent<CanvasGroup>();
            panel->AddComponent<Image>();
            if (p != 9) panel->AddComponent<Canvas>()->enabled(false);  // hidden panels
            if (p != 9) group->alpha(0);
            for (int b = 0; b < 30; ++b) {
                GameObject* go = GameObject::CreateUI("Button" + std::to_string(b), panel->transform()).Get();
                auto* br = dynamic_cast<RectTransform*>(go->transform());
                br->anchorMin({0, 0});
                br->anchorMax({0, 0});
                br->pivot({0, 0});
                br->anchoredPosition({static_cast<float>(b % 5) * 200.0f, static_cast<float>(b / 5) * 150.0f});
                br->sizeDelta({180, 120});
                go->AddComponent<Image>();
                go->AddComponent<Button>();
                GameObject* label = GameObject::CreateUI("Label", go->transform()).Get();
                label->AddComponent<Text>()->text("Button " + std::to_string(b));
            }
        }
    }
    ~Scene() {
        Engine::Reset();
        StaticReset::RunAll();
        Clock::Reset();
    }
};

void BM_RaycastAll(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::RaycastAll({500, 300}));
}
BENCHMARK(BM_RaycastAll);

void BM_LayoutPass(benchmark::State& state) {
    Scene scene;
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
    for (auto _ : state) Engine::Step();
}
BENCHMARK(BM_IdleFrame);

void BM_WrapParagraph(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "word" + std::to_string(i) + " ";
    for (auto _ : state)
        benchmark::DoNotOptimize(TextLayout::Compute(text, {40, true, TextAnchor::UpperLeft}, Rect{0, 0, 875, 0}));
}
BENCHMARK(BM_WrapParagraph);

}  // namespace

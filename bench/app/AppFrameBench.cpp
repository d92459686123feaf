// One frame of the whole app against the frame budget of 60 frames a second (16.7 ms): the
// shipped scenes booted headless from the loading scene with the stand-in services, the game
// scene on the home screen with the fake-notification loop of the game scene running; with
// bottom_zone:0 the home screen as it ships (the centre medium rectangle shown), with
// bottom_zone:1 the bottom ad zone rotating its medium rectangle and native banner as a chat
// screen asks for it.
//
// Every repetition boots a fresh app, so repetitions are independent and replay the same random
// draws. The app's own clock is the engine's manual clock, stepped one frame's length per frame,
// so the app's timers (the notification waits, the zone's refresh and auto-close) pass at their
// shipped pace; each frame is timed on the wall clock. One iteration is one frame, and one
// repetition is two minutes of app time: several notification rounds and four passes of the
// zone's rotation, so the rare frames that do real work are in the figures with the idle ones.
// A fake call rings for three seconds and is then declined between frames, as its user would,
// which brings the home screen back.
// The reported time is the mean frame; the counters give the budget share of the mean, and the
// median, 99th percentile and longest frame of the repetition, with what the frames did: the
// medium rectangles shown, the fake messages and calls, the panels shown, the share of frames on
// the home screen and the warnings and errors logged.
//   build/bench/app/bench_app
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/FootageFolder.h"
#include "app/HostSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/StaticReset.h"
#include "engine/loop/Engine.h"
#include "engine/object/World.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneLoading.h"
#include "engine/sdk/MediationSdk.h"
#include "engine/sdk/MediationStandIn.h"
#include "engine/store/PrefStore.h"
#include "engine/store/SaveStore.h"
#include "engine/testkit/TestFolder.h"
#include "foundation/core/AdsGate.h"
#include "foundation/events/EventChannels.h"
#include "foundation/ui/PanelBase.h"
#include "foundation/ui/UIController.h"
#include "phone/calls/PanelIncomingCall.h"
#include "phone/characters/Contants.h"
#include "phone/contacts/PanelNotification.h"
#include "phone/menu/MenuController.h"
#include "phone/menu/PanelHome.h"

namespace {

using Wall = std::chrono::steady_clock;

constexpr double kFrameBudgetSeconds = 1.0 / 60;
constexpr int kFramesPerRepetition = 60 * 120;
// App time between the home screen's appearance and the first timed frame: the services finish
// their start (consent, remote values, the first medium rectangle's load) before it.
constexpr double kSettleSeconds = 20;
// The loading scene's texts, ads and fades take well under a minute of app time.
constexpr int kMaxBootFrames = 60 * 60;
// A fake call rings this long before the user declines it and is back on the home screen.
constexpr int kRingFrames = 60 * 3;

// The app as the host starts it on a later launch (the birth year was asked before), on the
// manual clock, with its data in a folder of its own and the network reachable.
class App {
public:
    App() {
        engine::StaticReset::RunAll();
        engine::Engine::Reset();
        engine::Random::Reset();
        engine::Clock::Set(std::make_shared<engine::FakeClock>());
        engine::Log::SetConsoleLevel(engine::Log::Silent());
        _sink = engine::Log::AddSink([this](const engine::LogEntry& e) {
            if (e.level != engine::LogLevel::Info) ++_problems;
        });
        nlohmann::json settings = HostSettings::Defaults();
        settings["dataFolder"] = _folder.Path().string();
        settings["reachability"] = "LocalNetwork";
        std::string error;
        if (!HostSettings::Apply(settings, error)) throw std::runtime_error(error);
        // Attribution starts only with a developer key, read from the variable its setting names.
        ::setenv(settings["attribution"]["devKeyEnv"].get<std::string>().c_str(), "bench-attribution-key", 1);
        engine::MediationSettings mediation;
        mediation.sdkKey = settings["ads"]["mediationSdkKey"].get<std::string>();
        _mediation = std::make_shared<engine::MediationStandIn>(mediation);
        engine::MediationSdk::Set(_mediation);

        const std::filesystem::path assets = settings["assetsFolder"].get<std::string>();
        if (engine::AssetFolder::Load(assets) +
                FootageFolder::Load(assets / engine::AssetFolder::kFootageFolder, Contants::RootUrl()) > 0)
            throw std::runtime_error("the app's documents have problems");
        engine::SaveStore::Current().Save<bool>(MenuController::kFirstTimeKey, true);
        engine::Engine::Boot();

        auto* ready = dynamic_cast<VoidEventChannelSO*>(engine::World::Get().FindAsset("SceneReadyChannel"));
        if (!ready) throw std::runtime_error("no scene-ready channel");
        bool sceneReady = false;
        ready->OnEventRaised += [&sceneReady] { sceneReady = true; };
        engine::SceneLoading::LoadAsync(engine::BuildList::NameAt(0), engine::SceneLoadMode::Single);
        if (!engine::Engine::RunUntil([&] { return sceneReady; }, kMaxBootFrames))
            throw std::runtime_error("the game scene never became ready");
        // The home screen shows itself at the end of the game scene's first frame.
        if (!engine::Engine::RunUntil([] { return HomeShown(); }, 60)) throw std::runtime_error("no home screen");
        engine::Engine::RunFor(kSettleSeconds, engine::Engine::FrameSeconds);
    }
    ~App() {
        engine::Engine::Reset();
        engine::Log::RemoveSink(_sink);
        engine::StaticReset::RunAll();
        engine::BuildList::Clear();
        engine::PrefStore::Reset();
        engine::SaveStore::Reset();
        engine::Random::Reset();
        engine::Clock::Reset();
    }
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static bool HomeShown() {
        UIController* ui = UIController::I();
        return ui && ui->Get<PanelHome>() && ui->Get<PanelHome>()->IsShow();
    }
    int Problems() const { return _problems; }
    int MrecShows() const { return _mediation->CallLog().Count("ShowMRec"); }

private:
    engine::TestFolder _folder;
    std::shared_ptr<engine::MediationStandIn> _mediation;
    int _sink = 0;
    int _problems = 0;
};

double Percentile(std::vector<double> sorted, double p) {
    std::sort(sorted.begin(), sorted.end());
    const auto at = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[at];
}

// The home screen shows the centre medium rectangle and never asks for the bottom zone, and
// the zone's rotation stands still while a centre one is shown. With the zone on, the frames
// run as on a screen that keeps the centre one away and asks for the zone: the centre one is
// hidden as the rating check hides it, then the zone is asked for as a chat screen asks.
bool DriveBottomZone() {
    IBottomAdZone* zone = AdsGate::BottomZone();
    ICentreMrec* centre = AdsGate::CentreMrec();
    if (!zone || !centre) return false;
    centre->Hide();
    zone->ShowBanner();
    return true;
}

void BM_AppFrameOnHomeScreen(benchmark::State& state) {
    App app;
    const bool driveZone = state.range(0) != 0;
    if (driveZone && !DriveBottomZone()) {
        state.SkipWithError("the game scene has no ad zones");
        return;
    }
    UIController* ui = UIController::I();
    PanelIncomingCall* ringing = ui->Get<PanelIncomingCall>();
    PanelNotification* notifications = ui->Get<PanelNotification>();
    if (!ringing || !notifications || !notifications->Board()) {
        state.SkipWithError("the game scene has no ringing screen or no fake notifications");
        return;
    }
    const int mrecShowsBefore = app.MrecShows();
    const int problemsBefore = app.Problems();
    int panelShows = 0;
    PanelBase::OnEventShow += [&panelShows] { ++panelShows; };
    int homeFrames = 0, fakeMessages = 0, fakeCalls = 0, ringFrames = 0;
    bool bannerShown = notifications->Board()->IsShow();
    std::vector<double> frames;
    frames.reserve(kFramesPerRepetition);
    for (auto _ : state) {
        const auto start = Wall::now();
        engine::Engine::StepBy(engine::Engine::FrameSeconds);
        const double seconds = std::chrono::duration<double>(Wall::now() - start).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds);

        // Between frames, untimed: what the frame did, and the user's answer to a fake call.
        homeFrames += App::HomeShown() ? 1 : 0;
        const bool shown = notifications->Board()->IsShow();
        fakeMessages += shown && !bannerShown ? 1 : 0;
        bannerShown = shown;
        if (!ringing->IsShow()) continue;
        if (ringFrames++ == 0) ++fakeCalls;
        if (ringFrames < kRingFrames) continue;
        // Declined: the ringing screen goes back to the home screen, whose centre medium
        // rectangle takes the bottom zone's place again.
        ringing->CallOffOnClick();
        ringFrames = 0;
        if (driveZone) DriveBottomZone();
    }
    // The app's frame reaches outside this file only through the engine; keep its result alive.
    benchmark::DoNotOptimize(engine::World::Get().ActiveScene());
    double total = 0;
    for (double f : frames) total += f;
    const double mean = total / static_cast<double>(frames.size());
    state.counters["budget_share_pct"] = 100 * mean / kFrameBudgetSeconds;
    state.counters["median_us"] = 1e6 * Percentile(frames, 0.5);
    state.counters["p99_us"] = 1e6 * Percentile(frames, 0.99);
    state.counters["max_us"] = 1e6 * Percentile(frames, 1.0);
    state.counters["mrec_shows"] = app.MrecShows() - mrecShowsBefore;
    state.counters["fake_messages"] = fakeMessages;
    state.counters["fake_calls"] = fakeCalls;
    state.counters["panel_shows"] = panelShows;
    state.counters["home_frames_pct"] = 100.0 * homeFrames / static_cast<double>(frames.size());
    state.counters["log_problems"] = app.Problems() - problemsBefore;
}
BENCHMARK(BM_AppFrameOnHomeScreen)
    ->ArgName("bottom_zone")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kFramesPerRepetition)
    ->Repetitions(5)
    ->ComputeStatistics("min", +[](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max", +[](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

/*
 * Gives each test its own clock, log capture, data folder and stores, and takes them down again
 * afterwards. Setup clears leftover state first and boots the engine last, once everything it may
 * look up is in place; teardown starts with the engine. Frames are run by passing straight on to
 * Engine.
 */
#include "engine/testkit/EngineTest.h"

#include <random>

#include "engine/core/Random.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/device/AppEnvironment.h"
#include "engine/loop/Engine.h"
#include "engine/store/PrefStore.h"
#include "engine/store/SaveStore.h"

namespace engine {

void EngineTest::SetUp() {
    StaticReset::RunAll();
    Engine::Reset();
    Random::Reset();
    _clock = std::make_shared<FakeClock>(DateTime(2026, 6, 1, 9, 0, 0, DateTimeKind::Utc));
    Clock::Set(_clock);
    Time::Reset();
    _log = std::make_unique<LogCapture>();
    Log::SetConsoleLevel(Log::Silent());
    // gtest has no current test outside a running one, hence the fallback name. The random number
    // keeps two processes running the same test out of each other's folder.
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::random_device rd;
    _dataFolder = std::filesystem::temp_directory_path() /
                  ("ringlet-test-" + std::string(info ? info->name() : "x") + "-" + std::to_string(rd()));
    std::filesystem::create_directories(_dataFolder);
    AppEnvironment::SetDataFolder(_dataFolder);
    PrefStore::SetCurrent(std::make_shared<PrefStore>(_dataFolder));
    SaveStore::SetCurrent(std::make_shared<SaveStore>(_dataFolder));
    Engine::Boot();
}

void EngineTest::TearDown() {
    Engine::Reset();
    StaticReset::RunAll();
    PrefStore::Reset();
    SaveStore::Reset();
    Random::Reset();
    Clock::Reset();
    Log::SetConsoleLevel(static_cast<int>(LogLevel::Warning));
    _log.reset();
    std::error_code ec;
    // The error_code form does not throw, so a folder that cannot be removed does not fail the
    // test.
    std::filesystem::remove_all(_dataFolder, ec);
}

void EngineTest::Restart() {
    // Only the store objects are replaced; the engine, the clock and the files on disk stay as
    // they are.
    PrefStore::SetCurrent(std::make_shared<PrefStore>(_dataFolder));
    SaveStore::SetCurrent(std::make_shared<SaveStore>(_dataFolder));
}

void EngineTest::Run(double seconds, double dt) { Engine::RunFor(seconds, dt); }
void EngineTest::Frame(double dt) { Engine::StepBy(dt); }
bool EngineTest::RunUntil(const std::function<bool()>& pred, int maxFrames) { return Engine::RunUntil(pred, maxFrames); }

}  // namespace engine

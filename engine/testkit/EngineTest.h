#pragma once
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"

namespace engine {

// Base fixture of engine and app tests: a fake clock at a fixed UTC moment, a booted engine,
// a log capture with the console muted, a fresh data folder that the preference and save-file
// stores write to, and every process-wide static put back afterwards.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Frames of 1/60 s (or dt) on the test clock until `seconds` passed.
    void Run(double seconds, double dt = Engine::FrameSeconds);
    // The test clock moves dt forward, then one frame runs.
    void Frame(double dt = Engine::FrameSeconds);
    bool RunUntil(const std::function<bool()>& pred, int maxFrames = 10000);
    // New preference and save-file stores over the same data folder, as after a restart.
    void Restart();

    FakeClock& TestClock() { return *_clock; }
    LogCapture& Logged() { return *_log; }
    const std::filesystem::path& GetDataFolder() const { return _dataFolder; }

private:
    std::shared_ptr<FakeClock> _clock;
    std::unique_ptr<LogCapture> _log;
    std::filesystem::path _dataFolder;
};

}  // namespace engine

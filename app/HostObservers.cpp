/*
 * Passes log entries, haptic calls and opened addresses to the transcript while the object lives.
 * The callbacks hold this, so the destructor has to take them back.
 */
#include "app/HostObservers.h"

#include "engine/device/AppEnvironment.h"
#include "engine/device/Haptics.h"

HostObservers::HostObservers(Transcript& transcript) : _transcript(transcript) {
    _logSink = engine::Log::AddSink([this](const engine::LogEntry& e) {
        // Entries below the transcript's level are dropped; one exactly at the level is shown.
        if (static_cast<int>(e.level) < _transcript.LogLevel()) return;
        _transcript.Line(engine::ToString(e.level), e.text);
    });
    engine::Log::SetConsoleLevel(engine::Log::Silent());
    Attach();
}

HostObservers::~HostObservers() {
    engine::Log::RemoveSink(_logSink);
    engine::Haptics::SetListener(nullptr);
    engine::AppEnvironment::SetOpenUrlListener(nullptr);
    engine::Log::SetConsoleLevel(static_cast<int>(engine::LogLevel::Warning));
}

void HostObservers::Attach() {
    engine::Haptics::SetListener([this](const engine::HapticCall& call) { _transcript.Line("haptic", call.Describe()); });
    engine::AppEnvironment::SetOpenUrlListener([this](const std::string& url) { _transcript.Line("open url", url); });
}

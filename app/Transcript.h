#pragma once
#include <cstdio>
#include <string>

#include "engine/core/Log.h"

// What the host prints as the app runs: one line per thing a person would notice, stamped with
// the app's running time, so a script's transcript reads the same on every run.
class Transcript {
public:
    explicit Transcript(std::FILE* out = stdout) : _out(out) {}
    void Line(const std::string& kind, const std::string& text);
    void Plain(const std::string& text);  // command output, unstamped
    // Log lines at or above this level are printed (Info prints everything).
    void SetLogLevel(int level) { _logLevel = level; }
    int LogLevel() const { return _logLevel; }

private:
    std::FILE* _out;
    int _logLevel = static_cast<int>(engine::LogLevel::Warning);
};

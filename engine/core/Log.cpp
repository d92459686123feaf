/*
 * Sends each log line to standard error, if its level is high enough, and to the registered sinks.
 * All of it runs through one process-wide state whose mutex is held for the whole write, so lines
 * from several threads reach the sinks one after another. LogCapture is such a sink, storing
 * copies of the entries under a mutex of its own.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    // Ids only grow and a map iterates by key, so sinks run in the order they were added.
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    // Atomic because SetConsoleLevel and ConsoleLevel use it without taking the mutex.
    std::atomic<int> consoleLevel{static_cast<int>(LogLevel::Warning)};
};

LogState& State() {
    // Built on first use, so logging also works while other static objects are being constructed.
    static LogState state;
    return state;
}

}  // namespace

const char* ToString(LogLevel level) { return NameOf(level); }

void Log::Info(std::string_view t, const Object* c) { Write(LogLevel::Info, t, c); }
void Log::Warning(std::string_view t, const Object* c) { Write(LogLevel::Warning, t, c); }
void Log::Error(std::string_view t, const Object* c) { Write(LogLevel::Error, t, c); }
void Log::Exception(std::string_view t, const Object* c) { Write(LogLevel::Exception, t, c); }

void Log::Write(LogLevel level, std::string_view text, const Object* context) {
    LogEntry entry{level, std::string(text), context};
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (static_cast<int>(level) >= s.consoleLevel.load())
        std::fprintf(stderr, "[%s] %s\n", ToString(level), entry.text.c_str());
    // The mutex is held and not recursive, so a sink must not write to the log or add or remove
    // sinks.
    for (auto& [id, sink] : s.sinks) sink(entry);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void Log::SetConsoleLevel(int level) { State().consoleLevel = level; }
int Log::ConsoleLevel() { return State().consoleLevel; }

LogCapture::LogCapture() {
    // The sink keeps a pointer to this object, so a capture can be neither copied nor outlived by
    // its registration.
    _sink = Log::AddSink([this](const LogEntry& e) {
        std::lock_guard lock(_mutex);
        _entries.push_back(e);
    });
}

// RemoveSink waits for the log's mutex, so no write is still using this object once it returns.
LogCapture::~LogCapture() { Log::RemoveSink(_sink); }

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(_mutex);
    return _entries;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> out;
    for (auto& e : _entries)
        if (e.level == level) out.push_back(e.text);
    return out;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(_mutex);
    for (auto& e : _entries)
        if (e.level == level && e.text == text) return true;
    return false;
}

bool LogCapture::ContainsSubstring(LogLevel level, std::string_view part) const {
    std::lock_guard lock(_mutex);
    for (auto& e : _entries)
        if (e.level == level && e.text.find(part) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    for (auto& e : _entries) n += e.level == level;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

}  // namespace engine

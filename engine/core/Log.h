#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error, Exception };
template <>
struct EnumNames<LogLevel> {
    static constexpr EnumName<LogLevel> entries[] = {
        {LogLevel::Info, "info"}, {LogLevel::Warning, "warning"}, {LogLevel::Error, "error"},
        {LogLevel::Exception, "exception"}};
};

const char* ToString(LogLevel level);

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;
    // The object the line is about, if any; compared by identity only, never dereferenced here.
    const Object* context = nullptr;
};

// The engine's debug log. Safe to call from any thread; sinks are called under the log's lock in
// the order they were added.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view text, const Object* context = nullptr);
    static void Warning(std::string_view text, const Object* context = nullptr);
    static void Error(std::string_view text, const Object* context = nullptr);
    static void Exception(std::string_view text, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view text, const Object* context = nullptr);

    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // Lines at or above this level also go to standard error (default: Warning). Pass a level
    // above Exception, e.g. Silent(), to mute the console.
    static void SetConsoleLevel(int level);
    static int ConsoleLevel();
    static constexpr int Silent() { return 100; }
};

// Collects every line written while it lives; tests compare exact texts.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Texts(LogLevel level) const;
    bool Contains(LogLevel level, std::string_view text) const;
    bool ContainsSubstring(LogLevel level, std::string_view part) const;
    int Count(LogLevel level) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<LogEntry> _entries;
    int _sink = -1;
};

}  // namespace engine

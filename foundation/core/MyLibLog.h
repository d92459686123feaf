#pragma once
#include <string>
#include <string_view>

#include "engine/core/EngineFailure.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/object/Component.h"
#include "engine/object/DataAsset.h"
#include "foundation/core/FormatArgument.h"

namespace MyLib {

// The in-house levelled log over the engine's log. Info writes while the level is DEBUG,
// Warning from WARNING up, Error always; Warning and Error take a condition first and write
// only when it is false. After the condition (none for Info) each family takes:
//   (message)                      (message, context)
//   (format, args...)              (context, format, args...)
//   (component, message)           (component, format, args...)
//   (asset, message)               (asset, format, args...)
// Formats are engine::Format's. A component's line is LOG_COMPONENT_FORMAT with the component's
// scene object as context, an asset's line LOG_SCRIPTABLE_FORMAT with the asset as context; a
// format is filled first and the result goes into the outer format's first place.
// The asserts throw engine::EngineFailure whatever the level.
class Log {
private:
    // The eight forms of a line, written at `level`; declared first, as the writers' constraints
    // below look them up.
    static void Write(engine::LogLevel level, std::string_view message);
    static void Write(engine::LogLevel level, std::string_view message, const engine::Object* context);
    template <FormatArgument... A>
    static void Write(engine::LogLevel level, std::string_view format, const A&... args) {
        Write(level, std::string_view(engine::Format(format, args...)));
    }
    template <FormatArgument... A>
    static void Write(engine::LogLevel level, const engine::Object* context, std::string_view format, const A&... args) {
        Write(level, std::string_view(engine::Format(format, args...)), context);
    }
    static void Write(engine::LogLevel level, const engine::Component* script, std::string_view message);
    template <FormatArgument... A>
    static void Write(engine::LogLevel level, const engine::Component* script, std::string_view format, const A&... args) {
        Write(level, script, std::string_view(engine::Format(format, args...)));
    }
    static void Write(engine::LogLevel level, const engine::DataAsset* asset, std::string_view message);
    template <FormatArgument... A>
    static void Write(engine::LogLevel level, const engine::DataAsset* asset, std::string_view format, const A&... args) {
        Write(level, asset, std::string_view(engine::Format(format, args...)));
    }

public:
    Log() = delete;

    enum class LogLevel { ERROR = 0, WARNING = 1, DEBUG = 2 };

    // Process-wide; DEBUG at start.
    static LogLevel logLevel;

    static constexpr const char* LOG_COMPONENT_FORMAT = "{0}.\nComponent [{1}], Object [{2}]";
    static constexpr const char* LOG_SCRIPTABLE_FORMAT = "{0}.\nDataAsset [{1}], asset [{2}]";

    static bool IsDebug() { return static_cast<int>(logLevel) > 1; }
    static bool IsWarning() { return static_cast<int>(logLevel) > 0; }
    static bool IsError() { return static_cast<int>(logLevel) >= 0; }

    template <class... P>
        requires requires(const P&... p) { Write(engine::LogLevel::Info, p...); }
    static void Info(const P&... p) {
        if (IsDebug()) Write(engine::LogLevel::Info, p...);
    }
    template <class... P>
        requires requires(const P&... p) { Write(engine::LogLevel::Warning, p...); }
    static void Warning(bool condition, const P&... p) {
        if (!condition && IsWarning()) Write(engine::LogLevel::Warning, p...);
    }
    static void Error(std::string_view message) {
        if (IsError()) engine::Log::Error(message);
    }
    template <class... P>
        requires requires(const P&... p) { Write(engine::LogLevel::Error, p...); }
    static void Error(bool condition, const P&... p) {
        if (!condition && IsError()) Write(engine::LogLevel::Error, p...);
    }

    static void Assert(bool condition);
    static void Assert(bool condition, std::string_view message);
    template <FormatArgument A0, FormatArgument... A>
    static void Assert(bool condition, std::string_view format, const A0& arg0, const A&... args) {
        if (!condition) Assert(false, std::string_view(engine::Format(format, arg0, args...)));
    }
    // These two first write a warning that names the object, then fail.
    static void Assert(bool condition, const engine::Object* context);
    static void Assert(bool condition, std::string_view message, const engine::Object* context);

    static void ValidateNotNull(const void* /*objToValidate*/, const engine::Component* /*script*/,
                                std::string_view /*message*/) {}

};

}  // namespace MyLib

#pragma once
#include <exception>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "foundation/core/FormatArgument.h"

// Log wrappers that write to the engine's log only while the debug switch of the "GameSettings"
// asset is on. A member's level is not always the one its name suggests: the error members,
// the warning members with a context or a format and the plain members all write ordinary
// lines; only LogWarning(message) writes a warning, and LogException an exception.
// Formats are engine::Format's ("{0}", "{1:F2}"). Without the asset nothing is written, and a
// warning says so once.
class CustomDebug {
public:
    CustomDebug() = delete;

    static void Log(std::string_view message);
    static void Log(std::string_view message, const engine::Object* context);
    template <FormatArgument... A>
    static void LogFormat(std::string_view format, const A&... args) {
        if (IsOn()) engine::Log::Info(engine::Format(format, args...));
    }
    template <FormatArgument... A>
    static void LogFormat(const engine::Object* context, std::string_view format, const A&... args) {
        if (IsOn()) engine::Log::Info(engine::Format(format, args...), context);
    }

    static void LogError(std::string_view message);
    static void LogError(std::string_view message, const engine::Object* context);
    template <FormatArgument... A>
    static void LogErrorFormat(std::string_view format, const A&... args) {
        LogFormat(format, args...);
    }
    template <FormatArgument... A>
    static void LogErrorFormat(const engine::Object* context, std::string_view format, const A&... args) {
        LogFormat(context, format, args...);
    }

    static void LogException(const std::exception& exception);
    static void LogException(const std::exception& exception, const engine::Object* context);

    static void LogWarning(std::string_view message);
    static void LogWarning(std::string_view message, const engine::Object* context);
    template <FormatArgument... A>
    static void LogWarningFormat(std::string_view format, const A&... args) {
        LogFormat(format, args...);
    }
    template <FormatArgument... A>
    static void LogWarningFormat(const engine::Object* context, std::string_view format, const A&... args) {
        LogFormat(context, format, args...);
    }

private:
    // The debug switch of the packed settings asset, read anew at every call.
    static bool IsOn();
};

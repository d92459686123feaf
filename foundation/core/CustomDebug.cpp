/*
 * Decides at each call whether a message may reach the engine's log: IsOn looks up the settings
 * asset and answers its debug switch, and a missing asset counts as off. The members that write
 * ordinary lines under another name go through Log, so the switch is tested for them there.
 */
#include "foundation/core/CustomDebug.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "foundation/core/GameSettings.h"

namespace {

// The inner static runs its lambda on the first call only, so the reset that clears the flag is
// registered once, however often this is called.
bool& MissingAssetReported() {
    static bool reported = false;
    static const bool registered = [] {
        engine::StaticReset::Register([] { MissingAssetReported() = false; });
        return true;
    }();
    (void)registered;
    return reported;
}

}  // namespace

bool CustomDebug::IsOn() {
    const GameSettings* settings = GameSettings::Default();
    if (!settings) {
        // Written straight to the engine's log: LogWarning would ask IsOn again while the flag is
        // still unset, and so call itself without end.
        if (!MissingAssetReported())
            engine::Log::Warning(std::string("The ") + GameSettings::DEFAULT_NAME +
                                 " asset is not packed with the app; CustomDebug writes nothing.");
        MissingAssetReported() = true;
        return false;
    }
    return settings->DebugSetting().enable;
}

void CustomDebug::Log(std::string_view message) {
    if (IsOn()) engine::Log::Info(message);
}

void CustomDebug::Log(std::string_view message, const engine::Object* context) {
    if (IsOn()) engine::Log::Info(message, context);
}

void CustomDebug::LogError(std::string_view message) { Log(message); }
void CustomDebug::LogError(std::string_view message, const engine::Object* context) { Log(message, context); }

void CustomDebug::LogException(const std::exception& exception) {
    if (IsOn()) engine::Log::Exception(exception.what());
}

void CustomDebug::LogException(const std::exception& exception, const engine::Object* context) {
    if (IsOn()) engine::Log::Exception(exception.what(), context);
}

void CustomDebug::LogWarning(std::string_view message) {
    if (IsOn()) engine::Log::Warning(message);
}

void CustomDebug::LogWarning(std::string_view message, const engine::Object* context) { Log(message, context); }

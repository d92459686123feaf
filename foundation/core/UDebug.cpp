/*
 * Sends a debug message to the sink registered for the current platform. The table of sinks is
 * built on first use and then only read, while the platform is looked up again on each call, so a
 * change of platform takes effect with the next message.
 */
#include "foundation/core/UDebug.h"

#include <map>
#include <memory>

#include "engine/device/AppEnvironment.h"
#include "foundation/core/AndroidDebugger.h"
#include "foundation/core/EditorDebugger.h"

namespace {

using DebuggerMap = std::map<engine::Platform, std::unique_ptr<IDebugger>>;

// Filled once, at first use; the sinks have no state, so nothing needs putting back.
const DebuggerMap& PlatformVsDebugger() {
    static const DebuggerMap _platformVsDebugger = [] {
        DebuggerMap map;
        map.emplace(engine::Platform::Android, std::make_unique<AndroidDebugger>());
        map.emplace(engine::Platform::WindowsEditor, std::make_unique<EditorDebugger>());
        map.emplace(engine::Platform::LinuxEditor, std::make_unique<EditorDebugger>());
        map.emplace(engine::Platform::OSXEditor, std::make_unique<EditorDebugger>());
        return map;
    }();
    return _platformVsDebugger;
}

}  // namespace

// The table keeps ownership of the sink, so callers must not delete the pointer.
IDebugger* UDebug::CurrentDebugger() {
    const auto& map = PlatformVsDebugger();
    auto it = map.find(engine::AppEnvironment::CurrentPlatform());
    return it == map.end() ? nullptr : it->second.get();
}

void UDebug::Debug(const std::string& message, const engine::Object* context) {
    // On a platform without a sink the message is dropped silently.
    if (IDebugger* debugger = CurrentDebugger()) debugger->Debug(message, context);
}

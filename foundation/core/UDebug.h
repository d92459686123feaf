#pragma once
#include <string>

#include "engine/object/Object.h"
#include "foundation/core/IDebugger.h"

// Debug lines through the sink of the platform the app runs on: a toast on Android, the log in
// the editors, nothing elsewhere.
class UDebug {
public:
    UDebug() = delete;

    // The current platform's sink, or none.
    static IDebugger* CurrentDebugger();
    static void Debug(const std::string& message, const engine::Object* context);
};

/*
 * Forwards message and context unchanged to the engine log at Info level.
 */
#include "foundation/core/EditorDebugger.h"

#include "engine/core/Log.h"

void EditorDebugger::Debug(const std::string& message, const engine::Object* context) {
    engine::Log::Info(message, context);
}

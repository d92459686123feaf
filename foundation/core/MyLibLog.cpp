/*
 * Holds the shared level and the plain functions that the header's templates end in. Lines go on
 * to the engine's log, with the type and object names added for components and assets, and failed
 * asserts throw. The level is checked by the callers of Write, not here.
 */
#include "foundation/core/MyLibLog.h"

#include "engine/core/StaticReset.h"
#include "engine/object/SceneObject.h"

namespace MyLib {

Log::LogLevel Log::logLevel = Log::LogLevel::DEBUG;

namespace {
// The comma expression runs Register during static initialisation and yields true; the constant
// exists just to trigger that call.
const bool kLevelResetRegistered =
    (engine::StaticReset::Register([] { Log::logLevel = Log::LogLevel::DEBUG; }), true);
}  // namespace

void Log::Assert(bool condition) {
    if (!condition) throw engine::EngineFailure("");
}

void Log::Assert(bool condition, std::string_view message) {
    if (!condition) throw engine::EngineFailure(std::string(message));
}

void Log::Assert(bool condition, const engine::Object* context) {
    if (condition) return;
    // Goes straight to the engine's log, so the warning appears even at level ERROR. It must come
    // before the throwing call below.
    engine::Log::Warning("Error from this object !!!", context);
    Assert(false);
}

void Log::Assert(bool condition, std::string_view message, const engine::Object* context) {
    if (condition) return;
    engine::Log::Warning("Error from this object !!! : " + std::string(message), context);
    Assert(false, message);
}

void Log::Write(engine::LogLevel level, std::string_view message) { engine::Log::Write(level, message); }

void Log::Write(engine::LogLevel level, std::string_view message, const engine::Object* context) {
    engine::Log::Write(level, message, context);
}

void Log::Write(engine::LogLevel level, const engine::Component* script, std::string_view message) {
    // The script and its owner must not be null, as both are dereferenced.
    engine::SceneObject* owner = script->Owner();
    engine::Log::Write(level, engine::Format(LOG_COMPONENT_FORMAT, message, script->GetType().fullName, owner->GetName()),
                       owner);
}

void Log::Write(engine::LogLevel level, const engine::DataAsset* asset, std::string_view message) {
    engine::Log::Write(level, engine::Format(LOG_SCRIPTABLE_FORMAT, message, asset->GetType().fullName, asset->GetName()),
                       asset);
}

}  // namespace MyLib

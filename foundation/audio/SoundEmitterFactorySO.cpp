/*
 * Makes an emitter by instantiating the serialized template, or logs an error and returns null
 * when none is set, so the caller has to check the result.
 */
#include "foundation/audio/SoundEmitterFactorySO.h"

#include "engine/core/Log.h"
#include "engine/object/Documents.h"

RINGLET_DEFINE_TYPE(SoundEmitterFactorySO, "SoundEmitterFactorySO") { type.Field("_template", &SoundEmitterFactorySO::_template); }

SoundEmitter* SoundEmitterFactorySO::Create() {
    SoundEmitter* templateObject = _template.Get();
    if (!templateObject) {
        engine::Log::Error("SoundEmitterFactorySO " + GetName() + " has no emitter template to copy", this);
        return nullptr;
    }
    return engine::Documents::Instantiate(*templateObject);
}

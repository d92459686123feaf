#include "foundation/audio/SoundEmitterFactorySO.h"

#include "engine/core/Log.h"
#include "engine/object/Documents.h"

RINGLET_DEFINE_TYPE(SoundEmitterFactorySO, "SoundEmitterFactorySO") { type.Field("_prefab", &SoundEmitterFactorySO::_prefab); }

SoundEmitter* SoundEmitterFactorySO::Create() {
    SoundEmitter* prefab = _prefab.Get();
    if (!prefab) {
        engine::Log::Error("SoundEmitterFactorySO " + name() + " has no emitter template to copy", this);
        return nullptr;
    }
    return engine::Documents::Instantiate(*prefab);
}

#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Serial.h"
#include "foundation/core/TypeEffect.h"

// One effect kind of the effect manager: its template and how many copies are made up front.
struct EffectObject {
    // The kind's name, written when the list is edited, so designers read the kind in the list.
    std::string Name;
    TypeEffect Type = TypeEffect::Eff_SugarCollisionWater;
    engine::Ref<engine::SceneObject> Obj;
    int CountInit = 0;

    static void DeclareFields(engine::RecordBuilder<EffectObject>& r) {
        r.Field("Name", &EffectObject::Name)
            .Field("Type", &EffectObject::Type)
            .Field("Obj", &EffectObject::Obj)
            .Field("CountInit", &EffectObject::CountInit);
    }
};

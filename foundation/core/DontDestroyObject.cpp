/*
 * Marks the owning object, as it is created, to be kept across scenes.
 */
#include "foundation/core/DontDestroyObject.h"

#include "engine/object/SceneObject.h"

RINGLET_DEFINE_TYPE(DontDestroyObject, "DontDestroyObject") {}

void DontDestroyObject::OnCreate() {
    Super::OnCreate();
    engine::Object::KeepAcrossScenes(Owner());
}

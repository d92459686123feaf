/*
 * Numbers objects as they are constructed and passes destroy and keep requests to the world,
 * ignoring null.
 */
#include "engine/object/Object.h"

#include <atomic>

#include "engine/object/TypeBuilder.h"
#include "engine/object/World.h"

namespace engine {
namespace {
// Atomic, so objects constructed on different threads still get different ids.
std::atomic<int> gNextInstanceId{1};
}

Object::Object() : _instanceId(gNextInstanceId++) {}
Object::~Object() = default;

// The type record is built on first use and then shared by later calls.
const TypeInfo& Object::StaticType() {
    static const TypeInfo& info = TypeBuilder<Object>::Build("engine.Object", nullptr);
    return info;
}

std::string Object::ToString() const { return GetName() + " (" + GetType().fullName + ")"; }

void Object::Destroy(Object* obj, float delay) {
    if (obj) World::Get().Destroy(obj, delay);
}
void Object::DestroyNow(Object* obj) {
    if (obj) World::Get().DestroyNow(obj);
}
void Object::KeepAcrossScenes(Object* obj) {
    if (obj) World::Get().KeepAcrossScenes(obj);
}

}  // namespace engine

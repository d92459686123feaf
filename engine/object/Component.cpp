/*
 * Forwards transform, name and tag requests to the owning object, with a fallback when there is
 * none.
 */
#include "engine/object/Component.h"

#include "engine/object/SceneObject.h"

namespace engine {

RINGLET_DEFINE_TYPE(Component, "engine.Component") {}

Transform* Component::GetTransform() const { return _owner ? _owner->GetTransform() : nullptr; }

const std::string& Component::GetName() const {
    // Static because a reference is returned, which would dangle with a local string.
    static const std::string none;
    return _owner ? _owner->GetName() : none;
}

void Component::SetName(const std::string& value) {
    if (_owner) _owner->SetName(value);
}

const std::string& Component::Tag() const {
    static const std::string none;
    return _owner ? _owner->Tag() : none;
}

}  // namespace engine

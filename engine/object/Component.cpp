#include "engine/object/Component.h"

#include "engine/object/SceneObject.h"

namespace engine {

RINGLET_DEFINE_TYPE(Component, "engine.Component") {}

Transform* Component::GetTransform() const { return _gameObject ? _gameObject->GetTransform() : nullptr; }

const std::string& Component::GetName() const {
    static const std::string none;
    return _gameObject ? _gameObject->GetName() : none;
}

void Component::SetName(const std::string& value) {
    if (_gameObject) _gameObject->SetName(value);
}

const std::string& Component::Tag() const {
    static const std::string none;
    return _gameObject ? _gameObject->Tag() : none;
}

}  // namespace engine

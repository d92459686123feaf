#include "engine/object/Component.h"

#include "engine/object/GameObject.h"

namespace engine {

RINGLET_DEFINE_TYPE(Component, "engine.Component") {}

Transform* Component::transform() const { return _gameObject ? _gameObject->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string none;
    return _gameObject ? _gameObject->name() : none;
}

void Component::name(const std::string& value) {
    if (_gameObject) _gameObject->name(value);
}

const std::string& Component::tag() const {
    static const std::string none;
    return _gameObject ? _gameObject->tag() : none;
}

}  // namespace engine

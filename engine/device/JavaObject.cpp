#include "engine/device/JavaObject.h"

#include "engine/device/JavaInstance.h"

namespace engine {

JavaObject::JavaObject(AndroidObjectRef instance)
    : _className(instance->ClassName()), _instance(std::move(instance)), _live(true),
      _generation(AndroidRuntime::AcquireHandle()) {}

JavaObject::JavaObject(ClassHandle, std::string className)
    : _className(std::move(className)), _isClass(true) {
    AndroidRuntime::RequireClass(_className);
    _live = true;
    _generation = AndroidRuntime::AcquireHandle();
}

JavaObject& JavaObject::operator=(JavaObject&& o) noexcept {
    if (this == &o) return *this;
    Dispose();
    _className = std::move(o._className);
    _instance = std::move(o._instance);
    _isClass = std::exchange(o._isClass, false);
    _live = std::exchange(o._live, false);
    _released = std::exchange(o._released, false);
    _generation = o._generation;
    return *this;
}

void JavaObject::Dispose() {
    if (!_live) return;
    _live = false;
    _released = true;
    AndroidRuntime::ReleaseHandle(_generation);
}

const AndroidObjectRef& JavaObject::Instance() const {
    if (_released) throw EngineFailure("JavaObject: use of a released handle to " + _className);
    if (_isClass) throw EngineFailure("JavaObject: " + _className + " is a class handle, not an object");
    if (!_instance) throw EngineFailure("JavaObject: call on a null Java object");
    return _instance;
}

const std::string& JavaObject::StaticClass(const std::string& member) const {
    if (_released) throw EngineFailure("JavaObject: use of a released handle to " + _className + " (" + member + ")");
    if (!_isClass && !_instance) throw EngineFailure("JavaObject: static " + member + " on a null Java object");
    return _className;
}

}  // namespace engine

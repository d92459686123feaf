/*
 * Stores one fake Java object's fields under a lock and gives it an id unique in the process, so
 * Describe can tell two objects of one class apart.
 */
#include "engine/device/AndroidJavaInstance.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> nextId{1};
}

AndroidJavaInstance::AndroidJavaInstance(std::string className) : _className(std::move(className)), _id(nextId++) {}

AndroidValue AndroidJavaInstance::Field(const std::string& name) const {
    std::lock_guard lock(_mutex);
    auto it = _fields.find(name);
    // A field nobody set reads as an empty value, and asking does not create it.
    return it == _fields.end() ? AndroidValue{} : it->second;
}

void AndroidJavaInstance::SetField(const std::string& name, AndroidValue value) {
    std::lock_guard lock(_mutex);
    _fields[name] = std::move(value);
}

std::map<std::string, AndroidValue> AndroidJavaInstance::Fields() const {
    std::lock_guard lock(_mutex);
    return _fields;
}

std::string AndroidJavaInstance::Describe() const { return _className + "#" + std::to_string(_id); }

}  // namespace engine

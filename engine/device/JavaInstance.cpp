#include "engine/device/JavaInstance.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int> nextId{1};
}

JavaInstance::JavaInstance(std::string className) : _className(std::move(className)), _id(nextId++) {}

AndroidValue JavaInstance::Field(const std::string& name) const {
    std::lock_guard lock(_mutex);
    auto it = _fields.find(name);
    return it == _fields.end() ? AndroidValue{} : it->second;
}

void JavaInstance::SetField(const std::string& name, AndroidValue value) {
    std::lock_guard lock(_mutex);
    _fields[name] = std::move(value);
}

std::map<std::string, AndroidValue> JavaInstance::Fields() const {
    std::lock_guard lock(_mutex);
    return _fields;
}

std::string JavaInstance::Describe() const { return _className + "#" + std::to_string(_id); }

}  // namespace engine

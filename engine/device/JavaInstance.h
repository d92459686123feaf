#pragma once
#include <map>
#include <mutex>
#include <string>

#include "engine/device/AndroidValue.h"

namespace engine {

// One object of the fake Java runtime: its class and its fields. The bridge's handles
// (JavaObject) point at it; it lives as long as anything refers to it, as Java objects do.
class JavaInstance {
public:
    explicit JavaInstance(std::string className);

    const std::string& ClassName() const { return _className; }
    int Id() const { return _id; }
    // Null when never set.
    AndroidValue Field(const std::string& name) const;
    void SetField(const std::string& name, AndroidValue value);
    std::map<std::string, AndroidValue> Fields() const;
    // "android.content.Intent#3"
    std::string Describe() const;

private:
    const std::string _className;
    const int _id;
    mutable std::mutex _mutex;
    std::map<std::string, AndroidValue> _fields;
};

}  // namespace engine

#pragma once
#include <string>

#include "engine/device/JavaObject.h"

namespace engine {

// A handle to a Java class, for its static methods and fields; counted and released like an
// object handle. Throws ClassNotFoundException for a class the runtime does not know.
class JavaClass : public JavaObject {
public:
    explicit JavaClass(const std::string& className) : JavaObject(ClassHandle{}, className) {}
};

}  // namespace engine

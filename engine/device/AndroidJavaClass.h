#pragma once
#include <string>

#include "engine/device/AndroidJavaObject.h"

namespace engine {

// A handle to a Java class, for its static methods and fields; counted and released like an
// object handle. Throws ClassNotFoundException for a class the runtime does not know.
class AndroidJavaClass : public AndroidJavaObject {
public:
    explicit AndroidJavaClass(const std::string& className) : AndroidJavaObject(ClassHandle{}, className) {}
};

}  // namespace engine

#pragma once
#include <string>

#include "engine/object/Object.h"

// Where UDebug sends a debug line on one platform; the context is any engine object or none.
class IDebugger {
public:
    virtual ~IDebugger() = default;
    virtual void Debug(const std::string& message, const engine::Object* context) = 0;
};

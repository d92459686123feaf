#pragma once
#include "foundation/core/IDebugger.h"

// The phone's debug sink: a toast of the message, followed by " - " and the context's name
// when there is a context.
class AndroidDebugger : public IDebugger {
public:
    void Debug(const std::string& message, const engine::Object* context) override;
};

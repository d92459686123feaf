#pragma once
#include "foundation/core/IDebugger.h"

// The editors' debug sink: one ordinary line in the engine's log, with its context.
class EditorDebugger : public IDebugger {
public:
    void Debug(const std::string& message, const engine::Object* context) override;
};

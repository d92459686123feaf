#pragma once
#include "engine/object/Serial.h"

// The debug switch: CustomDebug writes only while it is on.
struct DebugSetting {
    bool enable = false;

    static void DeclareFields(engine::RecordBuilder<DebugSetting>& r) { r.Field("enable", &DebugSetting::enable); }
};

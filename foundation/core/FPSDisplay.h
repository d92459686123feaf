#pragma once
#include "engine/object/Script.h"

// A frame-rate display that shows nothing; scenes may still carry it.
class FPSDisplay : public engine::Script {
    RINGLET_TYPE(FPSDisplay, engine::Script)
};

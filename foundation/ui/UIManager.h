#pragma once
#include "foundation/core/MonoSingleton.h"

// The in-house kit's user-interface manager: a single instance with nothing of its own yet.
class UIManager : public MonoSingleton<UIManager> {
    RINGLET_TYPE(UIManager, MonoSingleton<UIManager>)
};

#pragma once
#include "engine/core/Event.h"

class FirebaseInitialize {
public:
    static engine::Event<void()> OnInitDone;
};

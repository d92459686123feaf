#pragma once
#include "engine/world/Contact.h"

namespace engine {

// What a component implements to hear the trigger contacts of the colliders on its object.
// Only enabled components on active objects hear them.
class IContactReceiver {
public:
    virtual ~IContactReceiver() = default;
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
};

}  // namespace engine

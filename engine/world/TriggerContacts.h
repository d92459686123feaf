#pragma once
#include <vector>

namespace engine {

class ColliderBox;

// Trigger contacts, said by tests and scenes since nothing is simulated. A contact needs two
// colliders that take part (enabled, on active objects) of which at least one is a trigger; the
// components of both objects hear it (IContactReceiver), each with the other side. A pair is in
// contact from Begin to End: Begin on a pair in contact, and Stay or End on one that is not,
// deliver nothing, so every contact is heard as begin, stays, end. A pair whose collider is
// destroyed is forgotten.
class TriggerContacts {
public:
    // Each answers whether the call was delivered.
    static bool Begin(ColliderBox* a, ColliderBox* b);
    static bool Stay(ColliderBox* a, ColliderBox* b);
    static bool End(ColliderBox* a, ColliderBox* b);
    static bool InContact(const ColliderBox* a, const ColliderBox* b);
    // The colliders in contact with `collider`.
    static std::vector<ColliderBox*> Touching(const ColliderBox* collider);

    static void Reset();
};

}  // namespace engine

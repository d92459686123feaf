/*
 * Keeps a list of the collider pairs in contact and tells the receivers on both objects when a
 * contact begins, stays or ends. Begin adds a pair, Stay needs it to be there and End removes it.
 * Those three first drop pairs with a destroyed collider, then check, then deliver.
 */
#include "engine/world/TriggerContacts.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/object/Ref.h"
#include "engine/ui/HandlerDispatch.h"
#include "engine/world/ColliderBox.h"
#include "engine/world/IContactReceiver.h"
#include "engine/world/PhysicsBody.h"

namespace engine {
namespace {

using Pair = std::pair<Ref<ColliderBox>, Ref<ColliderBox>>;

std::vector<Pair>& Pairs() {
    static std::vector<Pair> pairs;
    // Registers the reset once, when the list is first used.
    static const bool registered = (StaticReset::Register([] { TriggerContacts::Reset(); }), true);
    (void)registered;
    return pairs;
}

void ForgetDestroyed() {
    std::erase_if(Pairs(), [](const Pair& p) { return !p.first || !p.second; });
}

// A pair has no order: one begun as (ball, zone) is also found as (zone, ball).
bool Same(const Pair& p, const ColliderBox* a, const ColliderBox* b) {
    return (p.first.Get() == a && p.second.Get() == b) || (p.first.Get() == b && p.second.Get() == a);
}

bool TakesPart(const ColliderBox* c) { return c && c->IsAlive() && c->IsRunning(); }

// The contact as `self` hears it: everything after the first value describes the other side.
Contact SideOf(ColliderBox* self, ColliderBox* other) {
    return {self, other, other->Owner(), other->AttachedBody(), other->Owner()->Tag()};
}

template <class F>
void Deliver(ColliderBox* a, ColliderBox* b, const char* hook, F call) {
    // Both sides are worked out first, so a receiver that destroys the other side does not
    // change what that side is told.
    Ref<SceneObject> first = a->Owner();
    // Taken before any receiver runs, so `b` itself need not be read again after the first side
    // has been told.
    Ref<SceneObject> second = b->Owner();
    Contact forA = SideOf(a, b);
    Contact forB = SideOf(b, a);
    ui::HandlerDispatch::Execute<IContactReceiver>(first.Get(), hook, [&](IContactReceiver& r) { call(r, forA); });
    ui::HandlerDispatch::Execute<IContactReceiver>(second.Get(), hook, [&](IContactReceiver& r) { call(r, forB); });
}

bool CanTouch(ColliderBox* a, ColliderBox* b) {
    if (!TakesPart(a) || !TakesPart(b) || a == b) return false;
    // Reached only when both colliders take part, so a disabled or missing one is refused without
    // a warning.
    if (!a->Trigger() && !b->Trigger()) {
        Log::Warning("A trigger contact between " + a->Owner()->GetName() + " and " + b->Owner()->GetName() +
                     " needs a trigger collider; neither is one");
        return false;
    }
    return true;
}

}  // namespace

bool TriggerContacts::Begin(ColliderBox* a, ColliderBox* b) {
    ForgetDestroyed();
    if (!CanTouch(a, b) || InContact(a, b)) return false;
    // Stored before delivery, so a receiver that asks InContact during OnContactBegin gets true,
    // and a nested Begin on the pair is refused.
    Pairs().emplace_back(a, b);
    Deliver(a, b, "OnContactBegin", [](IContactReceiver& r, const Contact& c) { r.OnContactBegin(c); });
    return true;
}

bool TriggerContacts::Stay(ColliderBox* a, ColliderBox* b) {
    ForgetDestroyed();
    // InContact comes first, so two solid colliders that were never in contact do not log a
    // warning here.
    if (!InContact(a, b) || !CanTouch(a, b)) return false;
    Deliver(a, b, "OnContactStay", [](IContactReceiver& r, const Contact& c) { r.OnContactStay(c); });
    return true;
}

bool TriggerContacts::End(ColliderBox* a, ColliderBox* b) {
    ForgetDestroyed();
    if (!InContact(a, b)) return false;
    // Removed before the check below: if a collider was disabled meanwhile, End answers false and
    // tells nobody, but the contact is over all the same.
    std::erase_if(Pairs(), [a, b](const Pair& p) { return Same(p, a, b); });
    if (!TakesPart(a) || !TakesPart(b)) return false;
    Deliver(a, b, "OnContactEnd", [](IContactReceiver& r, const Contact& c) { r.OnContactEnd(c); });
    return true;
}

// Looks only at pairs with both colliders alive, so a null argument cannot match a pair whose
// collider is gone.
bool TriggerContacts::InContact(const ColliderBox* a, const ColliderBox* b) {
    return std::any_of(Pairs().begin(), Pairs().end(), [a, b](const Pair& p) { return p.first && p.second && Same(p, a, b); });
}

std::vector<ColliderBox*> TriggerContacts::Touching(const ColliderBox* collider) {
    std::vector<ColliderBox*> out;
    for (auto& [first, second] : Pairs()) {
        // Nothing is pruned here, so pairs with a destroyed collider have to be skipped.
        if (!first || !second) continue;
        if (first.Get() == collider) out.push_back(second.Get());
        else if (second.Get() == collider) out.push_back(first.Get());
    }
    return out;
}

void TriggerContacts::Reset() { Pairs().clear(); }

}  // namespace engine

/*
 * Looks an event up by name in the target's type when a waiter is built and throws if it cannot be
 * awaited. AsEnumerator offers the same wait as a routine that ends once the completed flag is
 * set.
 */
#include "foundation/events/WaitUntilEventBase.h"

#include <stdexcept>

namespace {

engine::Routine WaitFor(std::shared_ptr<WaitUntilEventBase> waiter) {
    const WaitUntilEventBase* raw = waiter.get();  // kept alive by `waiter`
    auto done = [raw] { return raw->IsCompleted(); };
    co_await engine::WaitUntil(done);
}

}  // namespace

WaitUntilEventBase::WaitUntilEventBase(engine::Object* waitTarget, const std::string& eventName,
                                       const std::type_info& eventType)
    : target(waitTarget) {
    if (!waitTarget) throw std::invalid_argument("No object to wait on for the event '" + eventName + "'");
    const engine::TypeInfo& type = waitTarget->GetType();
    eventInfo = type.FindEvent(eventName);
    if (!eventInfo) throw std::invalid_argument(type.fullName + " has no event named '" + eventName + "'");
    // Checked here because TargetEvent hands the event out as a void pointer, which carries no
    // type to check later.
    if (eventInfo->eventType != eventType)
        throw std::invalid_argument("The event '" + eventName + "' of " + type.fullName +
                                    " carries other values than the waiter takes");
}

engine::Routine WaitUntilEventBase::AsEnumerator() { return WaitFor(shared_from_this()); }

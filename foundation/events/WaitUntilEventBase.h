#pragma once
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/loop/Routine.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeInfo.h"

// A wait that a timed routine yields (co_await engine::WaitCustom(waiter)) until an event of an
// object, found by its name in the object's type, is raised once. The waiter adds its handler
// when it is made and takes it out when the event comes, or when it goes first. Own waiters by
// a shared pointer: the routine and AsEnumerator keep them alive.
class WaitUntilEventBase : public engine::CustomWait, public std::enable_shared_from_this<WaitUntilEventBase> {
public:
    WaitUntilEventBase(const WaitUntilEventBase&) = delete;
    WaitUntilEventBase& operator=(const WaitUntilEventBase&) = delete;

    bool IsCompleted() const { return _isCompleted; }
    bool KeepWaiting() override { return !_isCompleted; }
    // A timed routine that ends once the event was raised.
    engine::Routine AsEnumerator();

protected:
    // Throws std::invalid_argument when there is no target, its type declares no event of that
    // name, or the event carries other values than the waiter takes.
    WaitUntilEventBase(engine::Object* waitTarget, const std::string& eventName, const std::type_info& eventType);
    // The awaited event itself; none once the target is gone.
    void* TargetEvent() const { return target ? eventInfo->get(*target) : nullptr; }
    void Complete() { _isCompleted = true; }

    engine::Ref<engine::Object> target;
    const engine::EventInfo* eventInfo = nullptr;

private:
    bool _isCompleted = false;
};

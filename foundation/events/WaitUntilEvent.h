#pragma once
#include <functional>
#include <tuple>

#include "engine/core/Event.h"
#include "foundation/events/WaitUntilEventBase.h"

// Waits for an event with no to three values. With values it first calls the optional callback
// with them and keeps them in Result. Only the first raising counts.
template <class... A>
class WaitUntilEvent : public WaitUntilEventBase {
    static_assert(sizeof...(A) <= 3, "a waiter takes events of up to three values");

public:
    using ValuesHandler = std::function<void(A...)>;

    WaitUntilEvent(engine::Object* waitTarget, const std::string& eventName)
        : WaitUntilEventBase(waitTarget, eventName, typeid(engine::Event<void(A...)>)) {
        Event()->Add(eventDelegate);
    }
    WaitUntilEvent(engine::Object* waitTarget, const std::string& eventName, ValuesHandler callback)
        requires(sizeof...(A) > 0)
        : WaitUntilEvent(waitTarget, eventName) {
        _callback = std::move(callback);
    }
    ~WaitUntilEvent() override {
        if (auto* event = Event()) event->Remove(eventDelegate);
    }

    // The values of the raising; default values until then.
    const std::tuple<A...>& Result() const
        requires(sizeof...(A) > 0)
    {
        return _result;
    }

private:
    engine::Event<void(A...)>* Event() const { return static_cast<engine::Event<void(A...)>*>(TargetEvent()); }

    void Callback(A... values) {
        // Out first, so that a callback raising the event again is not heard a second time.
        if (auto* event = Event()) event->Remove(eventDelegate);
        if constexpr (sizeof...(A) > 0) {
            if (_callback) _callback(values...);
            _result = std::tuple<A...>(values...);
        }
        Complete();
    }

    // Keyed by this waiter, so that removing it finds exactly the handler it added.
    engine::Delegate<void(A...)> eventDelegate =
        engine::Delegate<void(A...)>::Keyed(this, 0, [this](A... values) { Callback(values...); });
    ValuesHandler _callback;
    std::tuple<A...> _result;
};

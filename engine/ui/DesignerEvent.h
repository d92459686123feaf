#pragma once
#include <any>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/WiredCall.h"

namespace engine::ui {

// An event with no or one argument that designers wire in documents (persistent calls, invoked
// by method name through the type registry) and code subscribes to at run time. An invoke runs
// the wired calls first, in their order, then the code listeners. RemoveAllListeners takes out
// only the code listeners: what the designer wired stays.
template <class... A>
class DesignerEvent {
    static_assert(sizeof...(A) <= 1, "a designer event carries at most one argument");

public:
    using Listener = Delegate<void(A...)>;

    void AddListener(Listener listener) { _listeners.Add(std::move(listener)); }
    void RemoveListener(const Listener& listener) { _listeners.Remove(listener); }
    void RemoveAllListeners() { _listeners.Clear(); }
    int ListenerCount() const { return _listeners.Count(); }

    void Invoke(A... args) const {
        auto calls = _calls;  // a wired call may rewire the event while it runs
        if constexpr (sizeof...(A) == 0) {
            for (auto& c : calls) c.Invoke(nullptr);
        } else {
            std::any value{std::decay_t<A>(args)...};
            for (auto& c : calls) c.Invoke(&value);
        }
        _listeners.Invoke(args...);
    }

    int WiredCallCount() const { return static_cast<int>(_calls.size()); }
    const WiredCall* WiredCallAt(int index) const {
        return index >= 0 && index < WiredCallCount() ? &_calls[static_cast<std::size_t>(index)] : nullptr;
    }
    std::string GetPersistentMethodName(int index) const {
        auto* c = WiredCallAt(index);
        return c ? c->method : std::string();
    }
    Object* GetPersistentTarget(int index) const {
        auto* c = WiredCallAt(index);
        return c ? c->target.Get() : nullptr;
    }
    // Wires a call as a document would.
    void AddPersistentListener(Object* target, std::string method, WiredArgument argument = {}) {
        _calls.push_back({target, std::move(method), std::move(argument)});
    }

    static void DeclareFields(RecordBuilder<DesignerEvent>& b) { b.Field("wiredCalls", &DesignerEvent::_calls); }

private:
    std::vector<WiredCall> _calls;
    Event<void(A...)> _listeners;
};

}  // namespace engine::ui

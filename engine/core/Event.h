#pragma once
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

template <class Sig>
class Event;

// A multicast list of handlers. A raise calls the handlers in the order they were added, over a
// snapshot of the list, so handlers may add or remove handlers while it runs; adding a handler
// twice runs it twice; removing takes out its last occurrence. A typed raise answers with the
// result of the last handler that ran (a default value when none ran). Handlers bound to engine
// objects that died are skipped.
template <class R, class... A>
class Event<R(A...)> {
public:
    using Handler = Delegate<R(A...)>;

    void Add(Handler h) {
        if (h) _handlers.push_back(std::move(h));
    }
    void Remove(const Handler& h) {
        for (auto it = _handlers.rbegin(); it != _handlers.rend(); ++it) {
            if (it->SameHandler(h)) {
                _handlers.erase(std::next(it).base());
                return;
            }
        }
    }
    Event& operator+=(Handler h) {
        Add(std::move(h));
        return *this;
    }
    Event& operator-=(const Handler& h) {
        Remove(h);
        return *this;
    }

    R Invoke(A... args) const {
        auto snapshot = _handlers;
        if constexpr (std::is_void_v<R>) {
            for (auto& h : snapshot)
                if (h.IsAlive()) h(args...);
        } else {
            R result{};
            for (auto& h : snapshot)
                if (h.IsAlive()) result = h(args...);
            return result;
        }
    }
    R operator()(A... args) const { return Invoke(args...); }

    bool Empty() const { return _handlers.empty(); }
    int Count() const { return static_cast<int>(_handlers.size()); }
    bool Contains(const Handler& h) const {
        for (auto& x : _handlers)
            if (x.SameHandler(h)) return true;
        return false;
    }
    void Clear() { _handlers.clear(); }

private:
    std::vector<Handler> _handlers;
};

}  // namespace engine

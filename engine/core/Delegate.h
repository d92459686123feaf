#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Liveness.h"

namespace engine {

// What makes two handlers "the same handler": the object and method they are bound to, or, for a
// free callable, a token shared by the copies of one delegate.
struct HandlerKey {
    const void* target = nullptr;
    std::array<unsigned char, 16> method{};
    std::uint64_t token = 0;
    bool operator==(const HandlerKey&) const = default;
};

namespace detail {
inline std::uint64_t NextHandlerToken() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}
template <class M>
std::array<unsigned char, 16> MethodBytes(M m) {
    static_assert(sizeof(M) <= 16, "method pointer larger than expected");
    std::array<unsigned char, 16> bytes{};
    std::memcpy(bytes.data(), &m, sizeof(M));
    return bytes;
}
}  // namespace detail

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
public:
    Delegate() = default;

    // A callable with an identity of its own: this delegate and its copies are one handler.
    template <class F>
        requires(std::is_invocable_r_v<R, F&, A...> &&
                 !std::is_same_v<std::remove_cvref_t<F>, Delegate>)
    Delegate(F f) : _fn(std::move(f)) {  // NOLINT: implicit, as lambdas convert to the app's delegates
        _key.token = detail::NextHandlerToken();
    }

    // A method bound to an object. Two bindings of the same object and method are the same
    // handler; a binding to an engine object that died is skipped by the event that holds it.
    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    static Delegate Bind(T* obj, M method) {
        Delegate d;
        d._fn = [obj, method](A... a) -> R { return (obj->*method)(std::forward<A>(a)...); };
        d._key.target = obj;
        d._key.method = detail::MethodBytes(method);
        if constexpr (std::is_base_of_v<Liveness, T>) {
            d._guard = obj->weak_from_this();
            d._guarded = !d._guard.expired();
        }
        return d;
    }

    // A callable keyed by an owner and a number chosen by the owner.
    template <class F>
    static Delegate Keyed(const void* owner, std::uint64_t id, F f) {
        Delegate d;
        d._fn = std::move(f);
        d._key.target = owner;
        d._key.token = id;
        return d;
    }

    explicit operator bool() const { return static_cast<bool>(_fn); }
    bool IsAlive() const {
        if (!_fn) return false;
        if (!_guarded) return true;
        auto p = _guard.lock();
        return p && p->IsAlive();
    }
    const HandlerKey& Key() const { return _key; }
    bool SameHandler(const Delegate& o) const { return _key == o._key; }

    R operator()(A... a) const { return _fn(std::forward<A>(a)...); }

private:
    std::function<R(A...)> _fn;
    HandlerKey _key;
    std::weak_ptr<const Liveness> _guard;
    bool _guarded = false;
};

}  // namespace engine

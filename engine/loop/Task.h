#pragma once
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Cancellation.h"
#include "engine/object/Object.h"

namespace engine {

// Thrown out of an awaited delay or wait whose cancellation token was cancelled.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

namespace detail {

struct TaskStateBase {
    bool done = false;
    std::exception_ptr error;
    bool observed = false;
    std::coroutine_handle<> continuation;
    ~TaskStateBase();  // logs an exception that nobody awaited
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

// Keeps the object whose member function a task is alive while the task runs.
template <class Self>
std::shared_ptr<const void> KeepAlive(Self& self) {
    if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<Self>>) {
        auto w = static_cast<const Liveness&>(self).weak_from_this();
        return w.lock();
    } else {
        return nullptr;
    }
}

template <class T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::shared_ptr<const void> keepAlive;

    TaskPromiseBase() = default;
    template <class Self, class... A>
    explicit TaskPromiseBase(Self& self, A&...) : keepAlive(KeepAlive(self)) {}

    ~TaskPromiseBase() {
        // Destroyed before it finished (engine reset or quit): whoever awaited it goes too.
        if (!state->done && state->continuation) {
            auto c = state->continuation;
            state->continuation = nullptr;
            c.destroy();
        }
    }

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            auto state = h.promise().state;
            state->done = true;
            auto next = state->continuation;
            state->continuation = nullptr;
            h.destroy();
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->error = std::current_exception(); }
};

}  // namespace detail

// g++ 12 destroys a lambda temporary that stands inside a co_await expression twice: a wait's
// lambda may capture references, pointers and `this` only, or be built into a named local first
//   auto ready = Tasks::WaitUntil([op] { return op->isDone(); });  co_await ready;
// An async task: starts at once and runs synchronously up to its first wait; its waits resume
// in the routines phase of later frames. Unlike a routine it belongs to no component and never
// stops on deactivation. Await it with co_await, or let it run on its own (fire and forget): an
// exception that nobody awaits is logged as an unhandled error.
namespace detail {
// What every task handle shares: its state, completion, waiting on it.
template <class T>
class TaskHandle {
public:
    bool IsCompleted() const { return _state && _state->done; }
    bool IsFaulted() const { return _state && _state->done && _state->error; }
    // Fire and forget.
    void Detach() { _state.reset(); }

    bool await_ready() const { return !_state || _state->done; }
    void await_suspend(std::coroutine_handle<> h) { _state->continuation = h; }

protected:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskState<T>> s) : _state(std::move(s)) {}
    // Marks the outcome as seen and rethrows the task's exception.
    void Observe() {
        _state->observed = true;
        if (_state->error) std::rethrow_exception(_state->error);
    }
    std::shared_ptr<TaskState<T>> _state;
};
}  // namespace detail

template <class T = void>
class Task : public detail::TaskHandle<T> {
public:
    struct promise_type : detail::TaskPromiseBase<T> {
        using detail::TaskPromiseBase<T>::TaskPromiseBase;
        Task get_return_object() { return Task(this->state); }
        template <class V>
        void return_value(V&& v) {
            this->state->value.emplace(std::forward<V>(v));
        }
    };

    Task() = default;
    T await_resume() {
        if (!this->_state) throw std::logic_error("awaiting an empty task");
        this->Observe();
        return std::move(*this->_state->value);
    }
    // The result of a completed task (rethrows its exception).
    T Result() { return await_resume(); }

private:
    explicit Task(std::shared_ptr<detail::TaskState<T>> s) : detail::TaskHandle<T>(std::move(s)) {}
};

template <>
class Task<void> : public detail::TaskHandle<void> {
public:
    struct promise_type : detail::TaskPromiseBase<void> {
        using detail::TaskPromiseBase<void>::TaskPromiseBase;
        Task get_return_object() { return Task(this->state); }
        void return_void() {}
    };

    Task() = default;
    void await_resume() {
        if (_state) Observe();
    }
    void Result() { await_resume(); }

private:
    explicit Task(std::shared_ptr<detail::TaskState<void>> s) : detail::TaskHandle<void>(std::move(s)) {}
};

enum class DelayClock { GameTime, RealTime };

// What a task can wait on; each wait lasts at least one frame.
struct TaskWait {
    enum class Kind { Frames, GameSeconds, RealSeconds, Until };
    Kind kind = Kind::Frames;
    double amount = 0;
    std::function<bool()> predicate;
    CancellationToken token;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const;
    bool cancelled = false;
    std::exception_ptr failure;
};

namespace Tasks {
// `seconds` of game time (stops while the time scale is 0) or of real time; a negative
// duration counts as zero.
TaskWait Delay(double seconds, DelayClock type = DelayClock::GameTime, CancellationToken token = {});
// A whole number is refused: write the seconds as a decimal (2.0), so that a count of
// milliseconds can never pass for seconds.
template <std::integral I>
TaskWait Delay(I, DelayClock = DelayClock::GameTime, CancellationToken = {}) = delete;
TaskWait WaitFrames(int frames = 1, CancellationToken token = {});
TaskWait Yield();
TaskWait WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
TaskWait WaitWhile(std::function<bool()> predicate, CancellationToken token = {});
// A task that is already complete.
inline Task<> CompletedTask() { co_return; }
}  // namespace Tasks

}  // namespace engine

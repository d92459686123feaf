#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/loop/Task.h"

namespace engine {

// How a service's asynchronous operation ended.
enum class SdkTaskStatus { RanToCompletion, Canceled, Faulted };

struct SdkTaskOutcome {
    SdkTaskStatus status = SdkTaskStatus::RanToCompletion;
    std::string error;  // why it faulted
    bool IsCanceled() const { return status == SdkTaskStatus::Canceled; }
    bool IsFaulted() const { return status == SdkTaskStatus::Faulted; }
    bool IsCompletedSuccessfully() const { return status == SdkTaskStatus::RanToCompletion; }
};

// Turns a call that answers through a callback into a task to co_await. The callback arrives in
// the SDK tick; the awaiting code goes on in the routines phase of that same frame, on the main
// thread. An exception thrown by the call itself faults the task.
template <class T>
Task<T> SdkAwait(std::function<void(std::function<void(T)>)> start) {
    auto slot = std::make_shared<std::optional<T>>();
    start([slot](T value) { *slot = std::move(value); });
    // A named wait, not a temporary in the co_await expression: g++ 12 destroys such a
    // temporary's captures once too often, which frees the slot before it is read.
    TaskWait arrived = Tasks::WaitUntil([slot] { return slot->has_value(); });
    co_await arrived;
    co_return std::move(**slot);
}

}  // namespace engine

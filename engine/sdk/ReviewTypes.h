#pragma once
#include <optional>

#include "engine/core/EnumNames.h"
#include "engine/loop/Routine.h"
#include "engine/sdk/SdkScheduler.h"

namespace engine {

enum class ReviewFailure { NoError, ErrorUnknown, StoreNotFound, InvalidRequest, InternalError };
template <>
struct EnumNames<ReviewFailure> {
    static constexpr EnumName<ReviewFailure> entries[] = {
        {ReviewFailure::NoError, "NoError"}, {ReviewFailure::ErrorUnknown, "ErrorUnknown"},
        {ReviewFailure::StoreNotFound, "StoreNotFound"},
        {ReviewFailure::InvalidRequest, "InvalidRequest"},
        {ReviewFailure::InternalError, "InternalError"}};
};

// What the store hands back for one review flow; it can be launched once.
struct ReviewInfo {
    int id = 0;
};

// The result of a launch, which carries nothing but its error code.
struct ReviewNoResult {};

// An asynchronous operation of the store's review service. A timed routine waits on it with
// co_await WaitCustom(operation); it is done once the service has answered.
template <class T>
class ReviewOperation : public CustomWait {
public:
    bool KeepWaiting() override { return !_done; }
    bool IsDone() const { return _done; }
    bool IsSuccessful() const { return _done && _error == ReviewFailure::NoError; }
    ReviewFailure Error() const { return _error; }
    // Meaningful once successful.
    const T& GetResult() const { return _result; }

    // The service's side.
    void Succeed(T result) {
        _result = std::move(result);
        _error = ReviewFailure::NoError;
        _done = true;
    }
    void Fail(ReviewFailure error) {
        _error = error;
        _done = true;
    }

private:
    T _result{};
    ReviewFailure _error = ReviewFailure::NoError;
    bool _done = false;
};

// How the next request or launch ends, and after how long.
struct ReviewScript {
    ReviewFailure error = ReviewFailure::NoError;
    SdkDelay delay;
};

// The stand-in's own configuration; the defaults are the host's: the flow succeeds.
struct ReviewSettings {
    ReviewScript request{ReviewFailure::NoError, SdkDelay::Seconds(0.3)};
    ReviewScript launch{ReviewFailure::NoError, SdkDelay::Seconds(1.0)};
};

}  // namespace engine

#pragma once
#include <atomic>

#include "engine/net/HttpsResult.h"

namespace engine {

// The caller's view of one request, shared with the client; something that waits on the main
// thread (a task) polls IsDone() and then reads Result().
class HttpsOperation {
public:
    // The result has been delivered on the main thread (set just before the completion runs).
    bool IsDone() const { return _done; }
    // Cancelled by its token or dropped with its client; such an operation is never done.
    bool IsCancelled() const { return _cancelled.load(); }
    const HttpsResult& Result() const { return _result; }

private:
    friend class HttpsClient;
    std::atomic<bool> _cancelled{false};
    bool _done = false;
    HttpsResult _result;
};

}  // namespace engine

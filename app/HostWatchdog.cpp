#include "app/HostWatchdog.h"

#include <algorithm>
#include <chrono>
#include <unistd.h>

namespace {

// How often the watch looks: a hang shows within a tenth of a second past its limit.
constexpr auto kLookEvery = std::chrono::milliseconds(100);

}  // namespace

HostWatchdog::~HostWatchdog() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void HostWatchdog::SetLimit(double seconds) {
    _limitSeconds = seconds > 0 ? seconds : 0;
    if (seconds > 0 && !_thread.joinable()) _thread = std::thread([this] { Watch(); });
}

void HostWatchdog::Begin(std::int64_t frame, const char* command) {
    _frame = frame;
    _command = command;
    _startedNanos = NowNanos();
}

void HostWatchdog::End() { _startedNanos = 0; }

std::int64_t HostWatchdog::NowNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void HostWatchdog::Watch() {
    std::unique_lock lock(_mutex);
    while (!_wake.wait_for(lock, kLookEvery, [this] { return _stopping; })) {
        const double limit = _limitSeconds;
        const std::int64_t started = _startedNanos;
        if (limit <= 0 || started == 0) continue;
        const double took = static_cast<double>(NowNanos() - started) / 1e9;
        if (took <= limit) continue;
        // The main thread is stuck in app code: nothing of it can be trusted to run, so the
        // message goes straight to the descriptor, past any stream lock it may hold, and the
        // process ends here.
        char text[256];
        int length = std::snprintf(text, sizeof text, "ringlet: hang: frame %lld (%s) has taken %.1f s of wall time, more than %.1f s\n",
                                   static_cast<long long>(_frame.load()), _command.load(), took, limit);
        if (length > 0) (void)!::write(STDERR_FILENO, text, std::min<std::size_t>(static_cast<std::size_t>(length), sizeof text - 1));
        ::_exit(kHangStatus);
    }
}

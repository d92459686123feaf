#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <thread>

// Ends the run when one frame (or one command's work between frames) takes longer than a limit
// of wall time: a hang. It prints the frame's number and the command that was running to the
// error output and exits at once with kHangStatus, as a crash would end the run; nothing of the
// app runs after it. Off until a limit is set.
class HostWatchdog {
public:
    static constexpr int kHangStatus = 124;

    HostWatchdog() = default;
    ~HostWatchdog();
    HostWatchdog(const HostWatchdog&) = delete;
    HostWatchdog& operator=(const HostWatchdog&) = delete;

    // Seconds of wall time; 0 turns the watch off.
    void SetLimit(double seconds);
    double Limit() const { return _limitSeconds.load(); }
    // Around one piece of work of the main thread; `command` names what runs (kept, not copied).
    void Begin(std::int64_t frame, const char* command);
    void End();

private:
    void Watch();
    static std::int64_t NowNanos();

    std::atomic<double> _limitSeconds{0};
    std::atomic<std::int64_t> _startedNanos{0};  // 0 while no work runs
    std::atomic<std::int64_t> _frame{0};
    std::atomic<const char*> _command{""};
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    std::thread _thread;
};

#pragma once
#include <memory>
#include <mutex>

#include "engine/core/DateTime.h"

namespace engine {

// Every time source of the engine: the monotonic real clock that frames and real-time waits
// read, UTC now and the local time zone.
class IClock {
public:
    virtual ~IClock() = default;
    // Seconds of real time since an arbitrary start; never goes back.
    virtual double Monotonic() = 0;
    virtual DateTime UtcNow() = 0;
    // Local time minus UTC at the given moment, in seconds.
    virtual std::int64_t LocalOffsetSeconds(DateTime utc) = 0;
    virtual void Sleep(double seconds) = 0;
    // Holds the calling thread until Monotonic() reaches `moment`. A clock that only moves when
    // told (tests, fast-forward) returns at once and stays where it is: its time belongs to
    // whoever steps it, so a frame keeps exactly the length it was stepped with.
    virtual void WaitUntil(double moment);
    // A clock that only moves when told (tests, fast-forward) moves `seconds` forward and
    // answers true; one that follows real time cannot be moved and answers false.
    virtual bool Advance(double seconds);
    DateTime LocalNow();
};

class RealClock : public IClock {
public:
    double Monotonic() override;
    DateTime UtcNow() override;
    std::int64_t LocalOffsetSeconds(DateTime utc) override;
    void Sleep(double seconds) override;
    // Sleeps in whole milliseconds up to 10 ms before the moment, then spins the rest: a
    // thread's sleep overshoots by up to a scheduler tick, the spin does not.
    void WaitUntil(double moment) override;
};

// A clock that only moves when told; a sleep advances it, a wait for a moment does not.
class FakeClock : public IClock {
public:
    explicit FakeClock(DateTime utcStart = DateTime(2026, 1, 1, 12, 0, 0, DateTimeKind::Utc));
    double Monotonic() override;
    DateTime UtcNow() override;
    std::int64_t LocalOffsetSeconds(DateTime utc) override;
    void Sleep(double seconds) override { Advance(seconds); }

    bool Advance(double seconds) override;
    void SetUtc(DateTime utc);
    void SetLocalOffset(std::int64_t seconds);

private:
    std::mutex _mutex;
    double _mono = 0;
    DateTime _utc;
    std::int64_t _offset = 0;
};

// The process's clock; a real clock unless a test or the host installs another. Safe to reach
// from any thread.
class Clock {
public:
    static IClock& Get();
    static void Set(std::shared_ptr<IClock> clock);
    static void Reset();
};

}  // namespace engine

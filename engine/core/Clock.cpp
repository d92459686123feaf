/*
 * Supplies time from the system or from a clock stepped by hand, and holds the one the process
 * uses. Callers go through Clock::Get, which reads a slot that makes a real clock when none is
 * installed. The fake clock guards its fields with a mutex, so one thread may step it while others
 * read.
 */
#include "engine/core/Clock.h"

#include <ctime>
#include <thread>

#include "engine/core/CurrentSlot.h"

namespace engine {

DateTime IClock::LocalNow() {
    DateTime utc = UtcNow();
    // The offset is asked for the same moment that was read, so it fits the daylight-saving rule
    // in force then.
    return utc.AddSeconds(static_cast<double>(LocalOffsetSeconds(utc))).WithKind(DateTimeKind::Local);
}

bool IClock::Advance(double) { return false; }

void IClock::WaitUntil(double) {}

double RealClock::Monotonic() {
    using namespace std::chrono;
    // Set once, by the first call in the process, so all real clocks count from the same start.
    static const auto start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}

DateTime RealClock::UtcNow() {
    using namespace std::chrono;
    auto us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return DateTime::FromUnixSeconds(static_cast<double>(us) / 1e6, DateTimeKind::Utc);
}

std::int64_t RealClock::LocalOffsetSeconds(DateTime utc) {
    std::time_t t = static_cast<std::time_t>(utc.ToUnixSeconds());
    std::tm local{};
    // The _r form fills the caller's own struct; plain localtime shares one buffer between
    // threads.
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

void RealClock::Sleep(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void RealClock::WaitUntil(double moment) {
    constexpr double kSpinMargin = 0.01;
    double sleep = moment - Monotonic() - kSpinMargin;
    // The cast drops part milliseconds: 25.4 ms ahead leaves 15.4 after the margin, so it sleeps
    // 15 and spins the rest.
    if (sleep > 0) std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<std::int64_t>(sleep * 1000)));
    while (Monotonic() < moment) std::this_thread::yield();
}

FakeClock::FakeClock(DateTime utcStart) : _utc(utcStart.WithKind(DateTimeKind::Utc)) {}

double FakeClock::Monotonic() {
    std::lock_guard lock(_mutex);
    return _mono;
}

DateTime FakeClock::UtcNow() {
    std::lock_guard lock(_mutex);
    return _utc;
}

std::int64_t FakeClock::LocalOffsetSeconds(DateTime) {
    std::lock_guard lock(_mutex);
    return _offset;
}

bool FakeClock::Advance(double seconds) {
    // True says that this kind of clock can be moved, not that it did: zero or negative steps
    // change nothing.
    if (seconds <= 0) return true;
    std::lock_guard lock(_mutex);
    _mono += seconds;
    _utc = _utc.AddSeconds(seconds);
    return true;
}

// Moves the calendar time only; Monotonic() keeps its value, so elapsed-time measurements do not
// jump.
void FakeClock::SetUtc(DateTime utc) {
    std::lock_guard lock(_mutex);
    _utc = utc.WithKind(DateTimeKind::Utc);
}

void FakeClock::SetLocalOffset(std::int64_t seconds) {
    std::lock_guard lock(_mutex);
    _offset = seconds;
}

namespace {
// The test fixture installs its fake clock after the static reset, so only Clock::Reset puts the
// real clock back.
CurrentSlot<IClock>& Slot() {
    // A function-local static is built on first use, by one thread only, so start-up order across
    // source files does not matter.
    static CurrentSlot<IClock> slot([]() -> std::shared_ptr<IClock> { return std::make_shared<RealClock>(); },
                                    SlotReset::ByOwner);
    return slot;
}
}  // namespace

// The slot keeps the clock alive, so use the reference only while that clock stays installed.
IClock& Clock::Get() { return Slot().Current(); }
// No clock means the real one again; the slot makes it at the next read.
void Clock::Set(std::shared_ptr<IClock> clock) { Slot().Set(std::move(clock)); }
void Clock::Reset() { Slot().Reset(); }

}  // namespace engine

/*
 * Keeps one process-wide count and the latest description in a function-local static; a mutex
 * guards the text, while the atomic count can be read without it.
 */
#include "engine/core/EscapedExceptions.h"

#include <atomic>
#include <mutex>

#include "engine/core/StaticReset.h"

namespace engine {

namespace {

struct State {
    std::atomic<std::int64_t> count{0};
    std::mutex mutex;
    std::string last;
};

State& S() {
    static State s;
    // The comma expression turns the registration into an initialiser, so it runs once, on first
    // use of the state.
    static const bool registered = (StaticReset::Register([] { EscapedExceptions::Reset(); }), true);
    (void)registered;
    return s;
}

}  // namespace

void EscapedExceptions::Note(std::string_view where) {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.last.assign(where);
    s.count.fetch_add(1);
}

std::int64_t EscapedExceptions::Count() { return S().count.load(); }

std::string EscapedExceptions::Last() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    return s.last;
}

void EscapedExceptions::Reset() {
    auto& s = S();
    std::lock_guard lock(s.mutex);
    s.count = 0;
    s.last.clear();
}

}  // namespace engine

/*
 * Exercises the multicast handler list: call order, duplicates, removal, changes during a raise,
 * typed results, dead targets and exceptions. Handlers leave a trace in a vector or a counter,
 * which the tests compare after each raise to see who ran and in what order.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

struct Listener {
    // Not owned: the vector must outlive the listener.
    std::vector<std::string>* calls;
    std::string name;
    void OnRaise() { calls->push_back(name); }
    // The name's length tells which listener gave the answer.
    int Answer() { return static_cast<int>(name.size()); }
};

TEST(Event, RaisesInOrderAndDuplicatesRunTwice) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    Event<void()> ev;
    ev += Delegate<void()>::Bind(&a, &Listener::OnRaise);
    ev += Delegate<void()>::Bind(&b, &Listener::OnRaise);
    ev += Delegate<void()>::Bind(&a, &Listener::OnRaise);
    ev.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
}

TEST(Event, RemoveTakesLastOccurrenceOfTheSameHandler) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, b{&calls, "b"};
    Event<void()> ev;
    ev += Delegate<void()>::Bind(&a, &Listener::OnRaise);
    ev += Delegate<void()>::Bind(&b, &Listener::OnRaise);
    ev += Delegate<void()>::Bind(&a, &Listener::OnRaise);
    ev -= Delegate<void()>::Bind(&a, &Listener::OnRaise);  // a fresh binding is the same handler
    ev.Invoke();
    // The search for a match starts at the back, so the second "a" goes; removing the first would
    // have left b, a.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    ev -= Delegate<void()>::Bind(&b, &Listener::OnRaise);
    ev -= Delegate<void()>::Bind(&a, &Listener::OnRaise);
    EXPECT_TRUE(ev.Empty());
    ev.Invoke();  // an empty list raises nothing
}

TEST(Event, LambdaHandlerIsRemovedByItsOwnCopy) {
    int n = 0;
    Event<void(int)> ev;
    Delegate<void(int)> h = [&n](int v) { n += v; };
    // The body is the same, but each conversion from a lambda draws a new token, while copies of h
    // share one.
    Delegate<void(int)> other = [&n](int v) { n += v; };
    ev += h;
    ev -= other;  // a different lambda is a different handler
    ev.Invoke(2);
    ev -= h;
    ev.Invoke(3);
    EXPECT_EQ(n, 2);
}

TEST(Event, SnapshotPerRaise) {
    Event<void()> ev;
    std::vector<int> calls;
    Delegate<void()> second = [&] { calls.push_back(2); };
    Delegate<void()> first = [&] {
        calls.push_back(1);
        ev -= second;  // removal during a raise does not disturb it
        ev += [&] { calls.push_back(3); };
    };
    ev += first;
    ev += second;
    ev.Invoke();
    // The raise runs over its snapshot, so the removed handler still runs and the new one waits.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    calls.clear();
    ev.Invoke();
    // This raise adds another handler that records 3, but only the one from the first raise is in
    // the snapshot.
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(Event, TypedRaiseAnswersLastListener) {
    std::vector<std::string> calls;
    Listener a{&calls, "a"}, bb{&calls, "bb"};
    Event<int()> ev;
    // With no handlers the result is a value-initialised int.
    EXPECT_EQ(ev.Invoke(), 0);
    ev += Delegate<int()>::Bind(&bb, &Listener::Answer);
    ev += Delegate<int()>::Bind(&a, &Listener::Answer);
    // Both run, but the later result overwrites the 2 from "bb".
    EXPECT_EQ(ev.Invoke(), 1);
}

struct Mortal : Liveness {
    bool alive = true;
    int hits = 0;
    bool IsAlive() const override { return alive; }
    void Hit() { ++hits; }
};

TEST(Event, HandlerOfDeadObjectIsSkipped) {
    // The object must belong to a shared_ptr before Bind: otherwise its weak pointer is already
    // expired and the handler is left unguarded.
    auto m = std::make_shared<Mortal>();
    Event<void()> ev;
    ev += Delegate<void()>::Bind(m.get(), &Mortal::Hit);
    ev.Invoke();
    // The object still exists here but reports itself dead, which is enough to skip it; the freed
    // case follows below.
    m->alive = false;
    ev.Invoke();
    EXPECT_EQ(m->hits, 1);
    std::weak_ptr<Mortal> weak = m;
    m.reset();  // freed: the event holds no strong reference and never touches it
    EXPECT_TRUE(weak.expired());
    ev.Invoke();
}

TEST(Event, ExceptionEndsTheRaise) {
    Event<void()> ev;
    int after = 0;
    ev += [] { throw std::runtime_error("boom"); };
    ev += [&] { ++after; };
    // Invoke catches nothing, so the exception reaches the caller at once and the second handler
    // is not called.
    EXPECT_THROW(ev.Invoke(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

}  // namespace
}  // namespace engine

/*
 * Tests waiters against a Door script whose events carry no, one, two or three values, and a
 * Waiting script whose routines note the steps they reach. Raising an event completes its waiter
 * inside the Invoke call, so the tests check the waiter at once but run a frame before reading the
 * steps. The other tests cover repeated and nested raising, handler removal, a destroyed target
 * and refused arguments.
 */
#include "foundation/events/WaitUntilEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"
#include "engine/testkit/EngineTest.h"

namespace {

class Door : public engine::Script {
    RINGLET_TYPE(Door, engine::Script)
public:
    engine::Event<void()> Opened;
    engine::Event<void(int)> Knocked;
    engine::Event<void(int, std::string)> Spoke;
    engine::Event<void(int, float, bool)> Measured;
};
// Waiters find events by the names given here, not by the C++ members, and the type name is part
// of the refusal messages expected in the last test.
RINGLET_DEFINE_TYPE(Door, "WaitUntilEventTest.Door") {
    type.EventField("Opened", &Door::Opened)
        .EventField("Knocked", &Door::Knocked)
        .EventField("Spoke", &Door::Spoke)
        .EventField("Measured", &Door::Measured);
}

class Waiting : public engine::Script {
    RINGLET_TYPE(Waiting, engine::Script)
public:
    std::vector<std::string> steps;
    engine::Routine AwaitOpen(std::shared_ptr<WaitUntilEvent<>> waiter) {
        steps.push_back("waiting");
        co_await engine::WaitCustom(waiter);
        steps.push_back("opened");
    }
    // Takes the base pointer, so one routine serves waiters with any list of values.
    engine::Routine AwaitEnumerator(std::shared_ptr<WaitUntilEventBase> waiter) {
        co_await waiter->AsEnumerator();
        steps.push_back("done");
    }
};
RINGLET_DEFINE_TYPE(Waiting, "WaitUntilEventTest.Waiting") {}

class WaitUntilEventTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        door = engine::SceneObject::Create("Door")->AddComponent<Door>();
        waiting = engine::SceneObject::Create("Waiting")->AddComponent<Waiting>();
    }
    Door* door = nullptr;
    Waiting* waiting = nullptr;
};

TEST_F(WaitUntilEventTest, ARoutineWaitsUntilTheEventIsRaised) {
    auto waiter = std::make_shared<WaitUntilEvent<>>(door, "Opened");
    waiting->StartRoutine(waiting->AwaitOpen(waiter));
    Run(0.5);
    EXPECT_EQ(waiting->steps, (std::vector<std::string>{"waiting"}));
    // Half a second of frames has passed, so time alone does not end the wait.
    EXPECT_TRUE(waiter->KeepWaiting());

    door->Opened.Invoke();
    EXPECT_TRUE(waiter->IsCompleted());
    EXPECT_TRUE(door->Opened.Empty());  // the waiter took its handler out
    Frame();
    EXPECT_EQ(waiting->steps, (std::vector<std::string>{"waiting", "opened"}));
}

TEST_F(WaitUntilEventTest, TheFirstRaisingCountsAndLaterOnesAreIgnored) {
    std::vector<int> called;
    auto one = std::make_shared<WaitUntilEvent<int>>(door, "Knocked", [&](int n) { called.push_back(n); });
    auto two = std::make_shared<WaitUntilEvent<int, std::string>>(door, "Spoke");
    auto three = std::make_shared<WaitUntilEvent<int, float, bool>>(door, "Measured");
    waiting->StartRoutine(waiting->AwaitEnumerator(three));

    // The first raising takes the handler out, so the 4 reaches nobody: the callback list stays
    // {3} and Result stays 3.
    door->Knocked.Invoke(3);
    door->Knocked.Invoke(4);
    door->Spoke.Invoke(1, "hello");
    door->Spoke.Invoke(2, "again");
    door->Measured.Invoke(5, 0.5f, true);
    door->Measured.Invoke(6, 1.5f, false);

    EXPECT_EQ(called, (std::vector<int>{3}));
    EXPECT_EQ(one->Result(), std::tuple<int>(3));
    EXPECT_EQ(two->Result(), (std::tuple<int, std::string>(1, "hello")));
    EXPECT_EQ(three->Result(), (std::tuple<int, float, bool>(5, 0.5f, true)));
    Frame();
    EXPECT_EQ(waiting->steps, (std::vector<std::string>{"done"}));
}

TEST_F(WaitUntilEventTest, ACallbackThatRaisesTheEventAgainIsCalledOnce) {
    int calls = 0;
    auto waiter = std::make_shared<WaitUntilEvent<int>>(door, "Knocked", [&](int n) {
        ++calls;
        // Starting at 1, a handler still attached during its own callback would be called again
        // with 2 and then 3, giving three calls. One call shows that it is taken out before the
        // callback runs.
        if (n < 3) door->Knocked.Invoke(n + 1);
    });
    door->Knocked.Invoke(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(waiter->Result(), std::tuple<int>(1));
}

TEST_F(WaitUntilEventTest, AWaiterThatGoesFirstLeavesNoHandlerBehind) {
    {
        // A waiter on the stack is enough here because AsEnumerator, which needs a shared owner,
        // is not called.
        WaitUntilEvent<int> waiter(door, "Knocked");
        EXPECT_EQ(door->Knocked.Count(), 1);
    }
    EXPECT_TRUE(door->Knocked.Empty());
    door->Knocked.Invoke(1);  // nothing dangles
}

TEST_F(WaitUntilEventTest, AWaiterOnAGoneTargetStillGoesQuietly) {
    auto waiter = std::make_shared<WaitUntilEvent<>>(door, "Opened");
    engine::Object::Destroy(door->Owner());
    // The frame lets the destruction take place, so the waiter's own clean-up meets a target that
    // is already gone.
    Frame();
    waiter.reset();
    EXPECT_TRUE(Logged().Entries().empty());
}

TEST_F(WaitUntilEventTest, AnEventThatCannotBeAwaitedIsRefusedClearly) {
    struct Case {
        engine::Object* target;
        const char* event;
        const char* message;
    };
    // The waiter below takes one int. The first row would also fail on its values, since Opened
    // carries none, but the missing target is reported first.
    const Case cases[] = {
        {nullptr, "Opened", "No object to wait on for the event 'Opened'"},
        {door, "Closed", "WaitUntilEventTest.Door has no event named 'Closed'"},
        {door, "Spoke", "The event 'Spoke' of WaitUntilEventTest.Door carries other values than the waiter takes"},
    };
    for (const Case& c : cases) {
        try {
            WaitUntilEvent<int> waiter(c.target, c.event);
            ADD_FAILURE() << c.event << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_TRUE(door->Spoke.Empty());
}

}  // namespace

/*
 * Exercises the dispatcher's lifetime and its passing of events, both directly and through the
 * static shorthands. Handlers made by Recorder append a text to the fixture's list, so a test
 * compares that list to see who ran, in which order and with what value. HasEntry shows whether
 * the table still holds an identifier, which the list alone can't tell. Where an object is
 * destroyed, Frame() runs before the result is checked.
 */
#include "foundation/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/events/EventDispatcherExtension.h"

namespace {

class EventDispatcherTest : public engine::EngineTest {
protected:
    std::vector<std::string> heard;
    // Makes a handler that appends the bare name for an empty value and "name=value" otherwise.
    // The cast throws std::bad_any_cast for anything but a std::string, so posts heard by a
    // recorder must carry exactly that; a plain string literal would be stored as const char*. The
    // handler holds the fixture's pointer and must not run after the test.
    EventDispatcher::Handler Recorder(const std::string& name) {
        return [this, name](const std::any& value) {
            heard.push_back(name + (value.has_value() ? "=" + std::any_cast<std::string>(value) : ""));
        };
    }
};

TEST_F(EventDispatcherTest, InstanceMakesTheOneDispatcherOnlyWhenNoneExists) {
    EXPECT_FALSE(EventDispatcher::HasInstance());
    EventDispatcher* made = EventDispatcher::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Owner()->GetName(), "Singleton - EventDispatcher");
    EXPECT_TRUE(EventDispatcher::HasInstance());
    EXPECT_EQ(EventDispatcher::Instance(), made);
    EXPECT_EQ(engine::SceneObject::Find("Singleton - EventDispatcher"), made->Owner());
}

TEST_F(EventDispatcherTest, ALaterDispatcherDestroysItsOwnObject) {
    EventDispatcher* first = EventDispatcher::Instance();
    auto second = engine::SceneObject::Create("Second");
    second->AddComponent<EventDispatcher>();
    Frame();
    // After the frame the handle to the destroyed object tests false, while the first dispatcher
    // stays registered.
    EXPECT_FALSE(second);
    EXPECT_EQ(EventDispatcher::Instance(), first);
}

TEST_F(EventDispatcherTest, PostReachesTheHandlersOfItsIdentifierWithTheValue) {
    auto* dispatcher = EventDispatcher::Instance();
    dispatcher->RegisterListener(EventID::ChangeAvatar, Recorder("avatar"));
    dispatcher->RegisterListener(EventID::ChangeAvatar, Recorder("avatar again"));
    dispatcher->RegisterListener(EventID::ChangePlayerName, Recorder("name"));

    dispatcher->PostEvent(EventID::ChangePlayerName, std::string("Robin"));
    dispatcher->PostEvent(EventID::ChangeAvatar);
    dispatcher->PostEvent(EventID::ChangeAvatarFrame, std::string("nobody listens"));
    // The name was posted first and so is heard first, though registered last; the two avatar
    // handlers run in the order they were added.
    EXPECT_EQ(heard, (std::vector<std::string>{"name=Robin", "avatar", "avatar again"}));
    // Posting to an identifier nobody registered must not create an entry.
    EXPECT_FALSE(dispatcher->HasEntry(EventID::ChangeAvatarFrame));
}

TEST_F(EventDispatcherTest, AnIdentifierWhoseHandlersAllLeftIsDroppedAtItsNextPost) {
    auto* dispatcher = EventDispatcher::Instance();
    // One handler object serves both calls, so that the removal finds what was registered.
    auto handler = Recorder("avatar");
    dispatcher->RegisterListener(EventID::ChangeAvatar, handler);
    dispatcher->RemoveListener(EventID::ChangeAvatar, handler);
    EXPECT_TRUE(dispatcher->HasEntry(EventID::ChangeAvatar));  // empty, kept until posted

    dispatcher->PostEvent(EventID::ChangeAvatar);
    EXPECT_FALSE(dispatcher->HasEntry(EventID::ChangeAvatar));
    EXPECT_TRUE(heard.empty());

    // Registering again makes a fresh entry that works.
    dispatcher->RegisterListener(EventID::ChangeAvatar, handler);
    dispatcher->PostEvent(EventID::ChangeAvatar);
    EXPECT_EQ(heard, (std::vector<std::string>{"avatar"}));
}

TEST_F(EventDispatcherTest, DestroyingTheDispatcherForgetsItsListeners) {
    auto* dispatcher = EventDispatcher::Instance();
    dispatcher->RegisterListener(EventID::ChangeAvatar, Recorder("avatar"));
    engine::Object::Destroy(dispatcher->Owner());
    Frame();
    EXPECT_FALSE(EventDispatcher::HasInstance());

    EventDispatcher* fresh = EventDispatcher::Instance();
    // The new dispatcher starts with its own empty table; nothing carries over.
    EXPECT_FALSE(fresh->HasEntry(EventID::ChangeAvatar));
    fresh->PostEvent(EventID::ChangeAvatar);
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventDispatcherTest, ShorthandsGoToTheOneDispatcherAndMakeItWhenNeeded) {
    // The first use of the dispatcher in this test, so the shorthand itself has to make it.
    EventDispatcherExtension::RegisterListener(EventID::ChangePlayerName, Recorder("name"));
    EXPECT_TRUE(EventDispatcher::HasInstance());
    EventDispatcherExtension::PostEvent(EventID::ChangePlayerName, std::string("Sam"));
    // Without a value the recorder adds the name alone, hence "name" after "name=Sam".
    EventDispatcherExtension::PostEvent(EventID::ChangePlayerName);
    EXPECT_EQ(heard, (std::vector<std::string>{"name=Sam", "name"}));

    EventDispatcher::Instance()->ClearAllListener();
    EventDispatcherExtension::PostEvent(EventID::ChangePlayerName);
    // The list still has its two earlier texts, so the post after clearing reached nobody.
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace

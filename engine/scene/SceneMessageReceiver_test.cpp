/*
 * Sends messages through MessageChannel as a plug-in would and checks what SceneMessageReceiver
 * hands to the components of the named object. The listener types differ in how they offer the
 * method: registered directly, inherited, absent, or with an argument that is not a text. A send
 * only queues the message; the tests run a frame to have it delivered, then read what the
 * listeners recorded and which warnings were logged.
 */
#include "engine/scene/SceneMessageReceiver.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/core/StaticReset.h"
#include "engine/device/MessageChannel.h"
#include "engine/object/LifecycleComponent.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

// What each delivery saw: the payload and whether it ran on the main thread.
struct Heard {
    std::string payload;
    bool onMainThread = false;
};

class AdEventsListener : public LifecycleComponent {
    RINGLET_TYPE(AdEventsListener, LifecycleComponent)
public:
    std::vector<Heard> heard;
    bool throws = false;
    // Records before it throws, so a test can tell that a failing listener was still reached.
    void OnAdEvent(const std::string& payload) {
        heard.push_back({payload, MainThread::IsMainThread()});
        if (throws) throw std::runtime_error("the listener broke");
    }
};
// Delivery looks methods up by the name registered here; a method that exists only in the C++
// class would not be found.
RINGLET_DEFINE_TYPE(AdEventsListener, "Tests.AdEventsListener") { type.Method("OnAdEvent", &AdEventsListener::OnAdEvent); }

// Takes the method from its base.
class BannerListener : public AdEventsListener {
    RINGLET_TYPE(BannerListener, AdEventsListener)
};
// Registers nothing of its own, so the lookup has to climb to the base type to find the method.
RINGLET_DEFINE_TYPE(BannerListener, "Tests.BannerListener") {}

class QuietComponent : public LifecycleComponent {
    RINGLET_TYPE(QuietComponent, LifecycleComponent)
};
RINGLET_DEFINE_TYPE(QuietComponent, "Tests.QuietComponent") {}

// Covers two near misses. OnAdEvent takes one argument, so it is found and called, but the text
// can't be cast to int and the call ends in a warning. OnOpened takes none, so the lookup passes
// over it as if it didn't exist.
class CountListener : public LifecycleComponent {
    RINGLET_TYPE(CountListener, LifecycleComponent)
public:
    void OnAdEvent(int) {}
    void OnOpened() {}
};
RINGLET_DEFINE_TYPE(CountListener, "Tests.CountListener") {
    type.Method("OnAdEvent", &CountListener::OnAdEvent);
    type.Method("OnOpened", &CountListener::OnOpened);
}

class SceneMessageReceiverTest : public EngineTest {
protected:
    static void SendFromPlugin(const std::string& object, const std::string& method, const std::string& payload) {
        std::thread plugin([&] { MessageChannel::Send(object, method, payload); });
        // Joining makes sure the message has been sent before the caller runs a frame, and keeps
        // the referenced strings alive for as long as the thread uses them.
        plugin.join();
    }
};

TEST_F(SceneMessageReceiverTest, AMessageFromAnotherThreadReachesEveryComponentWithTheMethodAtTheNextFrame) {
    auto banner = SceneObject::Create("NativeBannerController");
    auto* first = banner->AddComponent<AdEventsListener>();
    banner->AddComponent<QuietComponent>();  // without the method: left out
    auto* second = banner->AddComponent<BannerListener>();
    auto* other = SceneObject::Create("Elsewhere")->AddComponent<AdEventsListener>();
    first->throws = true;  // stops at the boundary; the next component still hears

    SendFromPlugin("NativeBannerController", "OnAdEvent", R"({"eventName":"AdClicked"})");
    // The send came from another thread, so nothing may run before the main thread reaches its
    // next frame.
    EXPECT_TRUE(first->heard.empty());
    Frame();
    ASSERT_EQ(first->heard.size(), 1u);
    EXPECT_EQ(first->heard[0].payload, R"({"eventName":"AdClicked"})");
    EXPECT_TRUE(first->heard[0].onMainThread);
    ASSERT_EQ(second->heard.size(), 1u);
    EXPECT_EQ(second->heard[0].payload, R"({"eventName":"AdClicked"})");
    EXPECT_TRUE(other->heard.empty());
    EXPECT_TRUE(Logged().ContainsSubstring(LogLevel::Error, "the listener broke"));
    // One component taking the message is enough: the quiet one beside it causes no warning.
    EXPECT_EQ(Logged().Count(LogLevel::Warning), 0);
}

// A message nobody can take is one warning naming the object and the method, as the plug-in
// gave them (cut and escaped), and never the payload, which may be long.
TEST_F(SceneMessageReceiverTest, AMessageNobodyTakesIsOneWarningNamingTheObjectAndMethodButNotThePayload) {
    auto hidden = SceneObject::Create("Hidden");
    hidden->AddComponent<AdEventsListener>();
    // Lookup by name finds active objects only, so this one counts as missing although its
    // component has the method.
    hidden->SetActive(false);
    SceneObject::Create("Counter")->AddComponent<CountListener>();
    const std::string payload = "secret-payload-" + std::string(10'000, 'p');
    const std::string longName(200, 'n');
    struct Case {
        std::string object, method, warning;
    };
    // Missing objects are reported by the channel, after the receiver answers false; missing or
    // unsuitable methods are reported by the receiver itself. In the last case the name is cut to
    // 80 characters before escaping: the escape character, the three after it and 76 of the 200
    // letters.
    const Case cases[] = {
        {"Nobody", "OnAdEvent", "MessageChannel: no object named \"Nobody\" to receive OnAdEvent"},
        {"Hidden", "OnAdEvent", "MessageChannel: no object named \"Hidden\" to receive OnAdEvent"},
        {"Counter", "OnClosed", "MessageChannel: the object \"Counter\" has no method OnClosed that takes a text"},
        {"Counter", "OnOpened", "MessageChannel: the object \"Counter\" has no method OnOpened that takes a text"},
        {"Counter", "OnAdEvent", "MessageChannel: Counter (Tests.CountListener).OnAdEvent does not take a text"},
        {"\x1b[2J" + longName, "OnAdEvent",
         "MessageChannel: no object named \"\\x1b[2J" + longName.substr(0, 76) + "...\" to receive OnAdEvent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warning);
        // Each case starts from an empty log, so the comparison below proves exactly one warning
        // per message.
        Logged().Clear();
        SendFromPlugin(c.object, c.method, payload);
        Frame();
        EXPECT_EQ(Logged().Texts(LogLevel::Warning), std::vector<std::string>{c.warning});
        EXPECT_FALSE(Logged().ContainsSubstring(LogLevel::Warning, "secret-payload"));
    }
}

// The channel keeps its receiver through a reset of the statics, and gets it back at the next
// boot after its own reset.
TEST_F(SceneMessageReceiverTest, TheReceiverOutlastsAStaticResetAndComesBackAtEveryBoot) {
    auto* listener = SceneObject::Create("Listener")->AddComponent<AdEventsListener>();
    StaticReset::RunAll();
    MessageChannel::Send("Listener", "OnAdEvent", "after the static reset");
    Frame();
    // This reset takes the receiver away; booting runs the start-up hooks, one of which installs
    // it again. Without the boot the next message would find no receiver.
    MessageChannel::Reset();
    Engine::Boot();
    MessageChannel::Send("Listener", "OnAdEvent", "after a new boot");
    Frame();
    // Two entries show that the message sent between the static reset and the channel's own reset
    // arrived as well.
    ASSERT_EQ(listener->heard.size(), 2u);
    EXPECT_EQ(listener->heard[1].payload, "after a new boot");
    EXPECT_EQ(Logged().Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace engine

/*
 * Checks the in-house channels as registered types, as loaded assets and as events. Some tests
 * attach lambdas straight to a channel, one raises a channel through its method record as a
 * designer call would, and one goes through a listener component. Most also check that nothing was
 * logged, since a raise nobody hears and a listener without a channel are both normal here.
 */
#include "foundation/events/MyLibEventChannels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/events/AbstractEventChannelListener.h"
#include "foundation/events/EventChannels.h"

namespace {

using nlohmann::json;
namespace channels = MyLib::MyEventSystem::EventChannels;

using StringListenerBase =
    MyLib::MyEventSystem::AbstractEventChannelListener<channels::StringEventChannelSO, std::string>;
// A concrete listener for the string channel; the template base supplies EventChannel, Response
// and the enabling behaviour.
class StringListener : public StringListenerBase {
    RINGLET_TYPE(StringListener, StringListenerBase)
};
RINGLET_DEFINE_TYPE(StringListener, "MyLibEventChannelsTest.StringListener") {}

class MyLibEventChannelsTest : public engine::EngineTest {};

TEST_F(MyLibEventChannelsTest, ChannelsCarryTheirFullNamesBesideTheLiveOnes) {
    EXPECT_EQ(channels::BoolEventChannelSO::StaticType().fullName, "MyLib.MyEventSystem.EventChannels.BoolEventChannelSO");
    // The short names are equal, so the type records themselves are compared by address.
    EXPECT_NE(&channels::IntEventChannelSO::StaticType(), &IntEventChannelSO::StaticType());
    EXPECT_TRUE(channels::VoidEventChannelSO::StaticType().IsA(MyLib::MyEventSystem::Utilities::DescriptionSO::StaticType()));
    EXPECT_TRUE(channels::Vector3EventChannelSO::StaticType().IsA(MySO::StaticType()));

    auto assets = engine::Documents::LoadAssets(
        {{"v", {{"type", "MyLib.MyEventSystem.EventChannels.VoidEventChannelSO"}, {"name", "Done"},
                {"fields", {{"Description", "Raised when the level ends"}}}}},
         {"s", {{"type", "MyLib.MyEventSystem.EventChannels.StringEventChannelSO"}, {"name", "Said"},
                {"fields", {{"_name", "Said"}}}}}});
    ASSERT_EQ(assets.size(), 2u);
    // The results are read in the order the documents were given: the void channel first, then the
    // string channel.
    EXPECT_EQ(dynamic_cast<channels::VoidEventChannelSO*>(assets[0])->Description, "Raised when the level ends");
    EXPECT_EQ(dynamic_cast<channels::StringEventChannelSO*>(assets[1])->Name(), "Said");
    EXPECT_TRUE(Logged().Entries().empty());
}

TEST_F(MyLibEventChannelsTest, RaisingReachesEveryHandlerAndNobodyListeningIsFine) {
    auto floats = engine::DataAsset::Make<channels::FloatEventChannelSO>();
    auto vectors = engine::DataAsset::Make<channels::Vector2EventChannelSO>();
    auto done = engine::DataAsset::Make<channels::VoidEventChannelSO>();
    // These raises come before any handler is added; the log check at the end covers them too.
    floats->RaiseEvent(1.5f);
    vectors->RaiseEvent({1, 2});
    done->RaiseEvent();

    std::vector<float> got;
    int doneCount = 0;
    floats->OnEventRaised += [&](float v) { got.push_back(v); };
    floats->OnEventRaised += [&](float v) { got.push_back(-v); };
    done->OnEventRaised += [&] { ++doneCount; };
    floats->RaiseEvent(0.5f);
    done->RaiseEvent();
    // Both handlers got 0.5, in the order they were added, and the earlier 1.5 was not kept for
    // them.
    EXPECT_EQ(got, (std::vector<float>{0.5f, -0.5f}));
    EXPECT_EQ(doneCount, 1);
    EXPECT_TRUE(Logged().Entries().empty());
}

TEST_F(MyLibEventChannelsTest, ADesignerCallRaisesAChannelWithItsValue) {
    auto ints = engine::DataAsset::Make<channels::IntEventChannelSO>();
    int got = 0;
    ints->OnEventRaised += [&](int v) { got = v; };
    // The lookup starts at the int channel's type, which declares no method itself, and finds the
    // one from its generic base.
    const engine::MethodInfo* raise = ints->GetType().FindMethod("RaiseEvent");
    ASSERT_NE(raise, nullptr);
    // The any holds an int, the channel's own value type.
    raise->call1(*ints, std::any(7));
    EXPECT_EQ(got, 7);
}

TEST_F(MyLibEventChannelsTest, AListenerPassesValuesOnOnlyWhileEnabledAndWithAChannel) {
    auto said = engine::DataAsset::Make<channels::StringEventChannelSO>();
    auto go = engine::SceneObject::Create("Listener");
    // The object is inactive while the component is added, so EventChannel and Response are set
    // before the listener is first enabled.
    go->SetActive(false);
    auto* listener = go->AddComponent<StringListener>();
    listener->EventChannel = said.get();
    std::vector<std::string> got;
    listener->Response.AddListener([&](std::string v) { got.push_back(v); });
    go->SetActive(true);

    said->RaiseEvent("hello");
    listener->SetEnabled(false);
    said->RaiseEvent("unheard");
    listener->SetEnabled(true);
    said->RaiseEvent("again");
    // "unheard" was raised while the listener was disabled and is missing for good.
    EXPECT_EQ(got, (std::vector<std::string>{"hello", "again"}));

    auto bare = engine::SceneObject::Create("Bare");
    // The object is active, so this covers enabling as well as disabling without a channel.
    bare->AddComponent<StringListener>()->SetEnabled(false);  // no channel: nothing to do
    EXPECT_TRUE(Logged().Entries().empty());
}

}  // namespace

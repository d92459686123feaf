/*
 * Loads two channel assets and one object carrying the relay components, then raises the channels
 * and records what comes out of the listeners' designer events. The int case runs the whole chain,
 * from a broadcast through the shared channel to a listener. The void listener and the second
 * broadcast have no channel, which covers the unset case.
 */
#include "foundation/events/EventRelays.h"

#include <gtest/gtest.h>

#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace {

using nlohmann::json;

class EventRelaysTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The assets are loaded before the scene, whose components refer to them by the names
        // Volume and Score.
        engine::Documents::LoadAssets({{"f", {{"type", "FloatEventChannelSO"}, {"name", "Volume"}}},
                                       {"i", {{"type", "IntEventChannelSO"}, {"name", "Score"}}}});
        engine::Documents::LoadScene(json::parse(R"({"objects": [
            {"name": "Relays", "components": [
              {"type": "FloatEventListener", "fields": {"_channel": {"asset": "Volume"}}},
              {"type": "IntEventListener", "fields": {"_channel": {"asset": "Score"}}},
              {"type": "IntEventBroadcast", "fields": {"_event": {"asset": "Score"}, "_value": 7}},
              {"type": "VoidEventListener"},
              {"type": "IntEventBroadcast"}]}]})"),
                                     *engine::World::Get().ActiveScene(), "relays");
        go = engine::SceneObject::Find("Relays");
    }
    template <class T>
    T* Asset(const char* name) { return dynamic_cast<T*>(engine::World::Get().FindAsset(name)); }
    engine::SceneObject* go = nullptr;
};

TEST_F(EventRelaysTest, ListenersPassValuesOnOnlyWhileEnabled) {
    auto* f = go->GetComponent<FloatEventListener>();
    std::vector<float> got;
    f->OnEventRaised.AddListener([&](float v) { got.push_back(v); });
    Asset<FloatEventChannelSO>("Volume")->RaiseEvent(0.5f);
    f->SetEnabled(false);
    Asset<FloatEventChannelSO>("Volume")->RaiseEvent(0.25f);
    f->SetEnabled(true);
    Asset<FloatEventChannelSO>("Volume")->RaiseEvent(1.0f);
    // The 0.25 raised while the listener was disabled is lost, not delivered later.
    EXPECT_EQ(got, (std::vector<float>{0.5f, 1.0f}));
}

TEST_F(EventRelaysTest, BroadcastRaisesItsValueAndUnsetChannelsDoNothing) {
    auto* i = go->GetComponent<IntEventListener>();
    int got = 0;
    i->OnEventRaised.AddListener([&](int v) { got = v; });
    auto broadcasts = go->GetComponents<IntEventBroadcast>();
    // Broadcasts come in document order: the first has the Score channel and the value 7, the
    // second has neither.
    ASSERT_EQ(broadcasts.size(), 2u);
    broadcasts[0]->Broadcast();
    // The 7 went through the Score asset; the broadcast and the listener hold no reference to each
    // other.
    EXPECT_EQ(got, 7);
    broadcasts[1]->Broadcast();  // no channel: nothing
    auto* v = go->GetComponent<VoidEventListener>();
    v->SetEnabled(false);  // no channel: nothing on enable or disable either
    v->SetEnabled(true);
    EXPECT_EQ(Logged().Entries().size(), 0u);
}

}  // namespace

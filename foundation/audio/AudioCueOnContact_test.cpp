/*
 * Tests the path from a trigger contact to a play request. The scene is loaded from a document,
 * contacts are raised by hand, and a listener on the channel counts what arrives, so no audio
 * manager is needed and no sound is played.
 */
#include "foundation/audio/AudioCueOnContact.h"

#include <gtest/gtest.h>

#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "engine/world/ColliderBox.h"
#include "engine/world/TriggerContacts.h"
#include "foundation/audio/AudioCueEventChannelSO.h"
#include "foundation/audio/AudioCueSO.h"

namespace {

// A bell with a trigger zone that rings for the player, as a scene places it, and a channel that
// counts the plays asked of it.
class AudioCueOnContactTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* channel = engine::DataAsset::CreateAsset<AudioCueEventChannelSO>("Channel");
        engine::DataAsset::CreateAsset<AudioCueSO>("Bell");
        // Stands in for the audio manager. Counting up before the key is made numbers the keys
        // from 1.
        channel->OnAudioCuePlayRequested += [this](AudioCueSO* c, AudioConfigurationSO*, engine::Vector3) {
            ++plays;
            return AudioCueKey(plays, c);
        };
        // The asset references use the names given to CreateAsset above, and the tag in
        // `_tagToDetect` matches Hero but not Crate.
        engine::Documents::LoadScene(nlohmann::json::parse(R"({"objects": [
            {"name": "Bell", "components": [
              {"type": "AudioCue", "fields": {"_audioCue": {"asset": "Bell"}, "_audioCueEventChannel": {"asset": "Channel"}}},
              {"type": "AudioCueOnContact", "fields": {"_tagToDetect": "Player"}},
              {"type": "engine.ColliderBox", "fields": {"trigger": true}}]},
            {"name": "Hero", "tag": "Player", "components": [{"type": "engine.ColliderBox"}]},
            {"name": "Crate", "tag": "Prop", "components": [{"type": "engine.ColliderBox"}]}]})"),
                                     *engine::World::Get().ActiveScene(), "bell");
        Frame();
        bell = Collider("Bell");
    }
    static engine::ColliderBox* Collider(const char* name) {
        // The result of Find is used unchecked, so the name must be one of the three objects in
        // the document, each of which has a collider.
        return engine::SceneObject::Find(name)->GetComponent<engine::ColliderBox>();
    }
    engine::ColliderBox* bell = nullptr;
    int plays = 0;
};

TEST_F(AudioCueOnContactTest, TheCuePlaysWhenTheTaggedObjectEntersTheTrigger) {
    // Hero carries the tag Player, so the contact passes the filter and goes through AudioCue and
    // the channel to the counter.
    engine::TriggerContacts::Begin(Collider("Hero"), bell);
    EXPECT_EQ(plays, 1);
    // Staying and leaving play nothing more.
    engine::TriggerContacts::Stay(Collider("Hero"), bell);
    engine::TriggerContacts::End(bell, Collider("Hero"));
    EXPECT_EQ(plays, 1);
}

TEST_F(AudioCueOnContactTest, AnObjectWithAnotherTagLeavesTheCueSilent) {
    // Crate has the tag Prop and differs from Hero in nothing else but its name, so the silence
    // comes from the tag check.
    engine::TriggerContacts::Begin(Collider("Crate"), bell);
    EXPECT_EQ(plays, 0);
}

TEST_F(AudioCueOnContactTest, ADisabledComponentDoesNotPlay) {
    // Only the contact component is switched off; the AudioCue beside it stays enabled.
    // OnContactBegin does not look at the enabled state, so the contact must be held back before
    // it gets there.
    engine::SceneObject::Find("Bell")->GetComponent<AudioCueOnContact>()->SetEnabled(false);
    engine::TriggerContacts::Begin(bell, Collider("Hero"));
    EXPECT_EQ(plays, 0);
}

}  // namespace

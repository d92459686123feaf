/*
 * Places an AudioCue in a scene and checks when it asks its channel to play or stop, and which key
 * it keeps. SetUp creates the two assets before Place loads the scene that names them. The fixture
 * stands in for the player: it records requests and answers them, so no sound is involved.
 */
#include "foundation/audio/AudioCue.h"

#include <gtest/gtest.h>

#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace {

using nlohmann::json;

// A cue placed in a scene, against a channel whose listener records the requests.
class AudioCueTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        channel = engine::DataAsset::CreateAsset<AudioCueEventChannelSO>("Channel");
        cue = engine::DataAsset::CreateAsset<AudioCueSO>("Bell");
        // Keys are numbered by request, so the first play answers AudioCueKey(0, cue).
        channel->OnAudioCuePlayRequested += [this](AudioCueSO* c, AudioConfigurationSO*, engine::Vector3 p) {
            plays.push_back(p);
            return AudioCueKey(static_cast<int>(plays.size()) - 1, c);
        };
        // Tests switch stopAnswer to choose between a stop that works and one that fails.
        channel->OnAudioCueStopRequested += [this](AudioCueKey k) {
            stops.push_back(k);
            return stopAnswer;
        };
    }
    AudioCue* Place(bool playOnStart) {
        json doc = {{"objects",
                     {{{"name", "Bell"},
                       {"transform", {{"localPosition", {4, 5, 6}}}},
                       {"components",
                        {{{"type", "AudioCue"},
                          {"fields",
                           {{"_audioCue", {{"asset", "Bell"}}},
                            {"_playOnStart", playOnStart},
                            {"_audioCueEventChannel", {{"asset", "Channel"}}}}}}}}}}}};
        engine::Documents::LoadScene(doc, *engine::World::Get().ActiveScene(), "bell");
        return engine::SceneObject::Find("Bell")->GetComponent<AudioCue>();
    }
    AudioCueEventChannelSO* channel = nullptr;
    AudioCueSO* cue = nullptr;
    std::vector<engine::Vector3> plays;
    std::vector<AudioCueKey> stops;
    bool stopAnswer = true;
};

TEST_F(AudioCueTest, PlayOnStartPlaysOneSecondAfterStartAtTheObjectsPlace) {
    AudioCue* c = Place(true);
    EXPECT_EQ(c->controlKey, AudioCueKey::Invalid);
    // The checks at 0.95 s and 1.05 s bracket the one-second delay.
    Run(0.95f);
    EXPECT_TRUE(plays.empty());
    Run(0.1f);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0], (engine::Vector3{4, 5, 6}));
    EXPECT_EQ(c->controlKey, AudioCueKey(0, cue));
    // Two more seconds show that the delayed play does not repeat.
    Run(2);
    EXPECT_EQ(plays.size(), 1u);
}

TEST_F(AudioCueTest, DisabledWithinTheFirstSecondItNeverPlaysByItself) {
    AudioCue* c = Place(true);
    Run(0.5f);
    c->SetEnabled(false);
    Run(0.2f);
    c->SetEnabled(true);
    // Long enough for a countdown restarted by the second enable to run out.
    Run(2);
    EXPECT_TRUE(plays.empty());
}

TEST_F(AudioCueTest, StopForgetsTheKeyOnlyWhenTheStopFails) {
    AudioCue* c = Place(false);
    c->StopAudioCue();
    EXPECT_TRUE(stops.empty());  // nothing to stop yet

    c->PlayAudioCue();
    c->StopAudioCue();
    EXPECT_EQ(stops.size(), 1u);
    // A stop that was answered with true leaves the key in place, so the next stop still has one
    // to send.
    EXPECT_EQ(c->controlKey, AudioCueKey(0, cue));

    stopAnswer = false;
    c->StopAudioCue();
    EXPECT_EQ(stops.size(), 2u);
    EXPECT_EQ(c->controlKey, AudioCueKey::Invalid);
}

}  // namespace

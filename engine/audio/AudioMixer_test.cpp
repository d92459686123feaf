/*
 * Checks a mixer through its exposed parameters and the groups that read them. The fixture exposes
 * three volumes at 0 dB before each test, so a name outside those three must fail in SetFloat,
 * GetFloat and ClearFloat alike. The last test builds a two-level tree, registers both groups with
 * the mixer and watches a parameter change reach the gain of the lower one.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include "engine/audio/MixerGroup.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

class AudioMixerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _mixer = DataAsset::Make<AudioMixer>();
        for (const char* p : {"MasterVolume", "MusicVolume", "SFXVolume"}) _mixer->ExposeParameter(p, 0);
    }
    std::shared_ptr<AudioMixer> _mixer;
};

TEST_F(AudioMixerTest, UnknownParameterAnswersFalseAndChangesNothing) {
    EXPECT_FALSE(_mixer->SetFloat("VoiceVolume", -10));
    float v = 123;
    EXPECT_FALSE(_mixer->GetFloat("VoiceVolume", v));
    // A failed read leaves the caller's variable as it was, so 123 has to survive.
    EXPECT_FLOAT_EQ(v, 123);
    EXPECT_FALSE(_mixer->ClearFloat("VoiceVolume"));
    EXPECT_EQ(_mixer->ParameterValues().size(), 3u);
    EXPECT_EQ(_mixer->ParameterValues().count("VoiceVolume"), 0u);
}

TEST_F(AudioMixerTest, ExposedParametersKeepWhatWasSetUntilCleared) {
    EXPECT_TRUE(_mixer->SetFloat("MusicVolume", -40));
    float v = 0;
    EXPECT_TRUE(_mixer->GetFloat("MusicVolume", v));
    EXPECT_FLOAT_EQ(v, -40);
    EXPECT_FLOAT_EQ(_mixer->ParameterValues().at("SFXVolume"), 0);
    EXPECT_TRUE(_mixer->ClearFloat("MusicVolume"));
    EXPECT_TRUE(_mixer->GetFloat("MusicVolume", v));
    // Clearing goes back to the value given to ExposeParameter, here 0.
    EXPECT_FLOAT_EQ(v, 0);
}

TEST_F(AudioMixerTest, GroupsAreFoundByPathAndAttenuateDownTheTree) {
    auto master = DataAsset::Make<MixerGroup>();
    master->SetName("Master");
    master->SetVolumeParameter("MasterVolume");
    auto music = DataAsset::Make<MixerGroup>();
    music->SetName("Music");
    music->SetVolumeParameter("MusicVolume");
    music->SetParent(master.get());
    // Accepting this would make each group the other's ancestor and leave the tree without a top.
    master->SetParent(music.get());  // a loop is refused
    _mixer->AddGroup(master.get());
    _mixer->AddGroup(music.get());

    EXPECT_EQ(music->Path(), "Master/Music");
    EXPECT_EQ(master->Parent(), nullptr);
    ASSERT_EQ(_mixer->FindMatchingGroups("Music").size(), 1u);
    EXPECT_EQ(_mixer->FindMatchingGroups("Music")[0], music.get());
    EXPECT_EQ(_mixer->FindMatchingGroups("").size(), 2u);

    _mixer->SetFloat("MasterVolume", -20);
    _mixer->SetFloat("MusicVolume", -20);
    // Each -20 dB is a factor of 0.1, so two levels give 0.1 * 0.1 = 0.01.
    EXPECT_NEAR(music->Gain(), 0.01f, 1e-6);
    _mixer->SetFloat("MasterVolume", -80);
    EXPECT_FLOAT_EQ(music->Gain(), 0.0f);
}

}  // namespace
}  // namespace engine

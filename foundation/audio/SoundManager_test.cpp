/*
 * Runs the sound facade against the loaded assets, managers and emitter pool and follows a request
 * from short key to audio source. The key a play returns is looked up in the manager's vault to
 * reach the emitter, whose clip, configuration and position are then compared. Two tests take
 * something away, a table entry or the whole audio manager, to see what a play answers then. The
 * log counts as a result too: loading and stopping must leave no warnings.
 */
#include "foundation/audio/SoundManager.h"

#include <gtest/gtest.h>

#include "foundation/audio/testkit/AudioTestScene.h"

namespace {

using engine::LogLevel;

// The facade over the shipped assets and managers, as the screens use it.
class SoundManagerTest : public AudioSceneTest {
protected:
    void SetUp() override {
        AudioSceneTest::SetUp();
        LoadManagers();
        Frame();
    }
    // Gives the first live emitter under the key, or null when the key is unknown or no emitter of
    // it is left.
    SoundEmitter* EmitterOf(AudioCueKey key) {
        std::vector<SoundEmitter*> emitters;
        manager->Vault().Get(key, emitters);
        return emitters.empty() ? nullptr : emitters.front();
    }
};

TEST_F(SoundManagerTest, TheShippedAssetsAndManagersLoadCleanly) {
    EXPECT_EQ(Logged().Count(LogLevel::Error), 0);
    EXPECT_EQ(Logged().Count(LogLevel::Warning), 0);
    for (TypeSound key : {TypeSound::SFX_Click, TypeSound::SFX_SendMessage, TypeSound::SFX_ReceiveMessage, TypeSound::SFX_Ring})
        EXPECT_NE(sounds->Mapper()[key].Get(), nullptr) << ToString(key);
}

TEST_F(SoundManagerTest, PlaySFXPlaysTheTablesCueWithTheOrdinaryConfiguration) {
    AudioCueKey key = sounds->PlaySFX(TypeSound::SFX_Click);
    // The vault numbers from 0, so the first play of a test carries 0 together with the cue the
    // table names.
    EXPECT_EQ(key, AudioCueKey(0, Cue("Cue_Click")));
    SoundEmitter* emitter = EmitterOf(key);
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->GetClip(), Clip("click"));
    EXPECT_EQ(emitter->Source()->SpatialBlend(), 0.0f);
    EXPECT_EQ(emitter->Source()->Output(), Asset<engine::MixerGroup>("MixerSFX"));
    EXPECT_EQ(emitter->GetTransform()->Position(), engine::Vector3::Zero());
}

TEST_F(SoundManagerTest, TheRingPlaysWithItsOwnConfigurationAndStopsByItsKey) {
    AudioCueKey ring = sounds->PlaySFX(TypeSound::SFX_Ring, Asset<AudioConfigurationSO>("AudioConfig_Ring"));
    SoundEmitter* emitter = EmitterOf(ring);
    ASSERT_NE(emitter, nullptr);
    // The priority shows that the configuration passed by the caller was applied.
    EXPECT_EQ(emitter->Source()->Priority(), 64);
    Run(1);
    sounds->StopSFX(ring);
    EXPECT_FALSE(emitter->IsPlaying());
    // A stop does more than silence the emitter: it is back in the pool, free for another cue.
    EXPECT_TRUE(pool->IsIdle(emitter));
    sounds->StopSFX(ring);  // a second stop is silent at the facade
    EXPECT_EQ(Logged().Count(LogLevel::Warning), 0);
}

TEST_F(SoundManagerTest, APositionPlaysWithTheSpatialConfigurationThere) {
    AudioCueKey key = sounds->PlaySFX(TypeSound::SFX_Pop, engine::Vector3{1, 2, 3});
    SoundEmitter* emitter = EmitterOf(key);
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->Source()->SpatialBlend(), 1.0f);
    EXPECT_EQ(emitter->GetTransform()->Position(), (engine::Vector3{1, 2, 3}));
}

TEST_F(SoundManagerTest, AKeyTheTableLacksIsLoggedAndPlaysNothing) {
    sounds->Mapper().erase(TypeSound::SFX_Win);
    // Empties the log so that a sound played earlier cannot be taken for one from this call.
    engine::AudioSource::ClearPlayLog();
    EXPECT_EQ(sounds->PlaySFX(TypeSound::SFX_Win), AudioCueKey::Invalid);
    EXPECT_EQ(Logged().Texts(LogLevel::Warning),
              std::vector<std::string>{"SoundManager: the sound table has no cue for SFX_Win; nothing is played."});
    EXPECT_TRUE(engine::AudioSource::PlayLog().empty());
    EXPECT_EQ(sounds->PlaySFX(TypeSound::SFX_Click).Value, 0);  // no key was used up
}

TEST_F(SoundManagerTest, CuesAndMusicGoThroughTheirChannels) {
    EXPECT_EQ(sounds->PlaySFX(Cue("Cue_Switch")).Value, 0);
    EXPECT_EQ(Playing("switch").size(), 1u);
    EXPECT_EQ(sounds->PlayMusic(Cue("Cue_MusicHome")), AudioCueKey::Invalid);
    // Invalid is the usual answer on the music side and says nothing about success, so the music
    // emitter itself is examined.
    ASSERT_NE(manager->MusicEmitter(), nullptr);
    EXPECT_EQ(manager->MusicEmitter()->GetClip(), Clip("music_home"));
    // Music is stopped with the same Invalid key that its play returned.
    sounds->StopMusic(AudioCueKey::Invalid);
    EXPECT_FALSE(manager->MusicEmitter()->IsPlaying());
}

TEST_F(SoundManagerTest, WithoutAnAudioManagerThePlayWarnsAndAnswersInvalid) {
    engine::Object::Destroy(manager->Owner());
    Frame();
    // The facade outlives the manager here, and its caller gets Invalid rather than a key that
    // nothing answers to.
    EXPECT_EQ(sounds->PlaySFX(TypeSound::SFX_Click), AudioCueKey::Invalid);
    EXPECT_EQ(Logged().Count(LogLevel::Warning), 1);
}

}  // namespace

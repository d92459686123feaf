/*
 * Drives a loaded AudioManager mostly by raising events on its channels, then checks what came of
 * them: idle emitters in the pool, keys in the vault, clips being played, mixer decibels and
 * logged messages. The first fixture starts the manager before each test, with ten idle emitters,
 * so an idle count of 9 means one is out. The volume fixture leaves loading to the test, which can
 * then change the save record, the mixer or the pool before Start runs. Time moves only through
 * Frame and Run, so clip lengths and fades are checked just before and just after they should end.
 */
#include "foundation/audio/AudioManager.h"

#include <gtest/gtest.h>

#include "foundation/audio/testkit/AudioTestScene.h"

namespace {

using engine::LogLevel;

class AudioManagerTest : public AudioSceneTest {
protected:
    void SetUp() override {
        AudioSceneTest::SetUp();
        LoadManagers();
        // Start runs in this frame, so the saved volumes are already applied when a test begins.
        Frame();
    }
    AudioCueKey Play(const std::string& cue) {
        return sfx->RaisePlayEvent(Cue(cue), Asset<AudioConfigurationSO>("AudioConfig_SFX"));
    }
    // A cue of `groups` one-clip groups over clips of the given length.
    AudioCueSO* MakeCue(const std::string& name, int groups, float length, bool looping) {
        auto* cue = engine::DataAsset::CreateAsset<AudioCueSO>(name);
        cue->looping = looping;
        for (int i = 0; i < groups; ++i) {
            // Clips are named after the cue and the group's index, such as "Chord_0", so a test
            // can look up each one with Playing. Zero groups gives a cue that the manager refuses.
            auto* clip = engine::DataAsset::CreateAsset<engine::AudioClip>(name + "_" + std::to_string(i));
            clip->SetLength(length);
            AudioClipsGroup group;
            group.audioClips.push_back(clip);
            cue->AudioClipGroups().push_back(group);
        }
        return cue;
    }
    AudioConfigurationSO* MusicConfig() { return Asset<AudioConfigurationSO>("AudioConfig_Music"); }
};

TEST_F(AudioManagerTest, PrewarmsTenEmittersUnderItself) {
    EXPECT_EQ(IdleEmitters(), 10);
    ASSERT_NE(pool->Root(), nullptr);
    EXPECT_EQ(pool->Root()->Parent(), manager->GetTransform());
    // An emitter waiting in the pool has its object switched off.
    EXPECT_FALSE(pool->Available.back()->Owner()->IsActiveSelf());
}

TEST_F(AudioManagerTest, KeysCountUpFromZeroAcrossCues) {
    std::vector<int> values;
    // The second "Cue_Click" gets 2, not 0 again: the number belongs to the request, and the cue
    // is merely carried along in the key.
    for (const char* cue : {"Cue_Click", "Cue_Pop", "Cue_Click", "Cue_Ring"}) values.push_back(Play(cue).Value);
    EXPECT_EQ(values, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Play("Cue_Pop"), AudioCueKey(4, Cue("Cue_Pop")));
}

TEST_F(AudioManagerTest, AThreeGroupCueTakesThreeEmittersUnderOneKeyAndStopReturnsThemAll) {
    AudioCueSO* chord = MakeCue("Chord", 3, 5.0f, false);
    AudioCueKey key = Play("Chord");
    EXPECT_EQ(key.Value, 0);
    // Each group supplies one clip and each clip takes one emitter, so 10 - 3 = 7 stay idle.
    EXPECT_EQ(IdleEmitters(), 7);
    std::vector<SoundEmitter*> emitters;
    ASSERT_TRUE(manager->Vault().Get(key, emitters));
    ASSERT_EQ(emitters.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Playing("Chord_" + std::to_string(i)).size(), 1u);

    EXPECT_TRUE(sfx->RaiseStopEvent(key));
    EXPECT_EQ(IdleEmitters(), 10);
    for (auto* e : emitters) {
        EXPECT_FALSE(e->IsPlaying());
        EXPECT_FALSE(e->Owner()->IsActiveSelf());
        // Returned emitters hang under the pool's root again, ready for any cue.
        EXPECT_EQ(e->GetTransform()->Parent(), pool->Root());
    }
    EXPECT_FALSE(sfx->RaiseStopEvent(key));  // gone from the vault
    EXPECT_EQ(manager->Vault().Count(), 0);
    (void)chord;
}

TEST_F(AudioManagerTest, AOneShotEmitterGoesBackToThePoolWhenItsClipHasPlayed) {
    Play("Cue_Click");  // 0.2 s
    EXPECT_EQ(IdleEmitters(), 9);
    // The two runs end at 0.15 s and 0.25 s, either side of the clip's 0.2 s. No stop is raised;
    // the emitter's finished event alone empties the vault.
    Run(0.15f);
    EXPECT_EQ(IdleEmitters(), 9);
    Run(0.1f);
    EXPECT_EQ(IdleEmitters(), 10);
    EXPECT_EQ(manager->Vault().Count(), 0);
}

// The incoming-call screen stops its ring by key when it hides, which may be after the ring
// ended and its emitter went on to serve another cue.
TEST_F(AudioManagerTest, AStopForAKeyWhoseEmittersReturnedByThemselvesTouchesNoOtherCue) {
    AudioCueKey ring = sfx->RaisePlayEvent(MakeCue("ShortRing", 1, 0.5f, false), nullptr);
    Run(0.6f);
    ASSERT_EQ(IdleEmitters(), 10);
    // This request may be served by the very emitter the ring used, which is what makes a late
    // stop for the ring dangerous.
    AudioCueKey click = Play("Cue_Click");
    ASSERT_EQ(Playing("click").size(), 1u);

    // The ring's only emitter left the vault when it finished, and its key went with it.
    EXPECT_FALSE(sfx->RaiseStopEvent(ring));
    EXPECT_EQ(Playing("click").size(), 1u);
    EXPECT_EQ(IdleEmitters(), 9);
    // Nothing was pushed twice: two more cues get two different emitters.
    AudioCueKey a = Play("Cue_Pop");
    AudioCueKey b = Play("Cue_Pop");
    std::vector<SoundEmitter*> ea, eb, ec;
    manager->Vault().Get(a, ea);
    manager->Vault().Get(b, eb);
    manager->Vault().Get(click, ec);
    ASSERT_EQ(ea.size(), 1u);
    ASSERT_EQ(eb.size(), 1u);
    EXPECT_NE(ea[0], eb[0]);
    EXPECT_NE(ea[0], ec[0]);
    EXPECT_NE(eb[0], ec[0]);
}

// The cue has a 0.5 s clip and a 5 s clip under one key. After 0.6 s the key still exists but
// holds only the long clip's emitter, so the stop succeeds and must leave alone the emitter that
// has gone back.
TEST_F(AudioManagerTest, OnlyTheEmittersStillPlayingAreStoppedWhenSomeOfAKeyReturnedByThemselves) {
    auto* cue = MakeCue("Mixed", 1, 0.5f, false);
    AudioClipsGroup longer;
    auto* longClip = engine::DataAsset::CreateAsset<engine::AudioClip>("MixedLong");
    longClip->SetLength(5);
    longer.audioClips.push_back(longClip);
    cue->AudioClipGroups().push_back(longer);
    AudioCueKey key = sfx->RaisePlayEvent(cue, nullptr);
    Run(0.6f);  // the short clip's emitter is back in the pool
    AudioCueKey click = Play("Cue_Click");
    ASSERT_EQ(Playing("click").size(), 1u);

    EXPECT_TRUE(sfx->RaiseStopEvent(key));
    EXPECT_TRUE(Playing("MixedLong").empty());
    EXPECT_EQ(Playing("click").size(), 1u);
    std::vector<SoundEmitter*> clickEmitters;
    EXPECT_TRUE(manager->Vault().Get(click, clickEmitters));
}

TEST_F(AudioManagerTest, FinishingALoopingCueLetsEachEmitterPlayOutItsPassThenReturnsIt) {
    MakeCue("Hum", 2, 1.0f, true);
    AudioCueKey key = Play("Hum");
    // Each pass lasts 1 s, so at 2.5 s there is half a second left of the third. After the finish
    // request the emitters are still out at 0.4 s and back at 0.6 s.
    Run(2.5f);  // looping: still out, half-way through the third pass
    EXPECT_EQ(IdleEmitters(), 8);
    EXPECT_EQ(Playing("Hum_0").size(), 1u);

    EXPECT_TRUE(sfx->RaiseFinishEvent(key));
    Run(0.4f);
    EXPECT_EQ(IdleEmitters(), 8);
    Run(0.2f);
    EXPECT_EQ(IdleEmitters(), 10);
    EXPECT_TRUE(Playing("Hum_0").empty());
    // Its last emitter returned, so the key is gone too.
    EXPECT_FALSE(sfx->RaiseFinishEvent(key));
    EXPECT_TRUE(Logged().Contains(LogLevel::Warning, "Finishing an AudioCue was requested, but the AudioCue was not found."));
}

TEST_F(AudioManagerTest, FinishingAOneShotCueChangesNothingAboutIt) {
    // The clip is still playing at 0.5 + 0.9 = 1.4 s and has ended by 1.6 s, just as it would
    // without the finish request.
    AudioCueKey key = Play("Cue_Win");  // 1.5 s
    Run(0.5f);
    EXPECT_TRUE(sfx->RaiseFinishEvent(key));
    Run(0.9f);
    EXPECT_EQ(Playing("win").size(), 1u);
    Run(0.2f);
    EXPECT_EQ(IdleEmitters(), 10);
}

TEST_F(AudioManagerTest, AStopOrFinishForAnUnknownKeyAnswersFalse) {
    AudioCueKey unknown(42, Cue("Cue_Click"));
    EXPECT_FALSE(sfx->RaiseStopEvent(unknown));
    // An unknown key is an ordinary case for a stop, which stays silent, but a finish logs a
    // warning.
    EXPECT_EQ(Logged().Count(LogLevel::Warning), 0);
    EXPECT_FALSE(sfx->RaiseFinishEvent(unknown));
    EXPECT_EQ(Logged().Texts(LogLevel::Warning),
              std::vector<std::string>{"Finishing an AudioCue was requested, but the AudioCue was not found."});
}

TEST_F(AudioManagerTest, ACueWithNothingToPlayIsLoggedAndPlaysNothing) {
    auto* empty = MakeCue("EmptyGroup", 1, 1.0f, false);
    // The first group is playable, yet one empty group is enough to refuse the whole cue.
    empty->AudioClipGroups().push_back(AudioClipsGroup{});
    MakeCue("NoGroups", 0, 1.0f, false);
    struct Case {
        AudioCueSO* cue;
        std::string warning;
    };
    for (const Case& c : {Case{empty, "The AudioCue EmptyGroup has an empty clip group; nothing is played."},
                          Case{Cue("NoGroups"), "The AudioCue NoGroups has no clip groups; nothing is played."},
                          Case{nullptr, "An AudioCue was requested to play, but no AudioCue was given; nothing is played."}}) {
        // Both logs are cleared for each case, so the two warnings counted below are one from each
        // channel.
        Logged().Clear();
        engine::AudioSource::ClearPlayLog();
        EXPECT_EQ(sfx->RaisePlayEvent(c.cue, nullptr), AudioCueKey::Invalid) << c.warning;
        EXPECT_EQ(music->RaisePlayEvent(c.cue, nullptr), AudioCueKey::Invalid) << c.warning;
        EXPECT_EQ(Logged().Texts(LogLevel::Warning), (std::vector<std::string>{c.warning, c.warning}));
        EXPECT_TRUE(engine::AudioSource::PlayLog().empty());
        EXPECT_EQ(IdleEmitters(), 10);
    }
    // The key count did not move.
    EXPECT_EQ(Play("Cue_Click").Value, 0);
}

// ---- Music ----

TEST_F(AudioManagerTest, MusicFadesInOverOneSecondOnOneEmitterAndAnswersInvalid) {
    // The music side answers Invalid on success too, so the emitter has to be inspected to see
    // that the track started.
    EXPECT_EQ(music->RaisePlayEvent(Cue("Cue_MusicHome"), MusicConfig()), AudioCueKey::Invalid);
    SoundEmitter* emitter = manager->MusicEmitter();
    ASSERT_NE(emitter, nullptr);
    EXPECT_TRUE(emitter->IsLooping());
    EXPECT_EQ(emitter->Source()->Volume(), 0.0f);
    Run(0.5f);
    float half = emitter->Source()->Volume();
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 1.0f);
    // The total of 1.05 s leaves a small margin past the one-second fade.
    Run(0.55f);
    EXPECT_FLOAT_EQ(emitter->Source()->Volume(), 1.0f);
    EXPECT_EQ(emitter->Source()->Output(), Asset<engine::MixerGroup>("MixerMusic"));
}

TEST_F(AudioManagerTest, TheSameTrackAgainLeavesTheMusicUntouched) {
    music->RaisePlayEvent(Cue("Cue_MusicHome"), MusicConfig());
    // The fade-in is over by now, so a volume below 1 after the second request would betray a
    // restarted fade.
    Run(3);
    SoundEmitter* emitter = manager->MusicEmitter();
    float position = emitter->Source()->GetTime();
    engine::AudioSource::ClearPlayLog();

    EXPECT_EQ(music->RaisePlayEvent(Cue("Cue_MusicHome"), MusicConfig()), AudioCueKey::Invalid);
    EXPECT_EQ(manager->MusicEmitter(), emitter);
    EXPECT_TRUE(engine::AudioSource::PlayLog().empty());
    EXPECT_FLOAT_EQ(emitter->Source()->Volume(), 1.0f);
    Frame();
    EXPECT_GT(emitter->Source()->GetTime(), position);
    EXPECT_FLOAT_EQ(emitter->Source()->Volume(), 1.0f);
}

TEST_F(AudioManagerTest, AnotherTrackCrossFadesAtTheOldTracksPosition) {
    music->RaisePlayEvent(Cue("Cue_MusicHome"), MusicConfig());
    // Far enough in that the new track's start position cannot be mistaken for the beginning.
    Run(10);
    SoundEmitter* old = manager->MusicEmitter();
    float position = old->Source()->GetTime();

    music->RaisePlayEvent(Cue("Cue_MusicInGame"), MusicConfig());
    SoundEmitter* now = manager->MusicEmitter();
    ASSERT_NE(now, old);
    EXPECT_EQ(now->GetClip(), Clip("music_game"));
    // FadeMusicOut reports where the old track was, and the manager starts the new one there.
    EXPECT_FLOAT_EQ(now->Source()->GetTime(), position);
    EXPECT_EQ(now->Source()->Volume(), 0.0f);

    // The fade-in takes 1 s and the fade-out 2 s, so at 1.05 s the new track is at full volume
    // over the rest of the old one. At 2.05 s the old one is gone.
    Run(1.05f);  // the new track is in, the old one still fading
    EXPECT_FLOAT_EQ(now->Source()->Volume(), 1.0f);
    EXPECT_GT(old->Source()->Volume(), 0.0f);
    EXPECT_TRUE(old->Owner()->IsActiveSelf());
    Run(1.0f);  // the old fade is over: back in the pool, once
    EXPECT_FALSE(old->Owner()->IsActiveSelf());
    EXPECT_TRUE(pool->IsIdle(old));
    // Only the new track's emitter is out. The count staying at 9 for three more seconds shows
    // that the old one is not returned a second time.
    EXPECT_EQ(IdleEmitters(), 9);
    Run(3);
    EXPECT_EQ(IdleEmitters(), 9);
}

TEST_F(AudioManagerTest, ANewTrackShorterThanTheOldPositionStartsFromItsBeginning) {
    MakeCue("Jingle", 1, 5.0f, true);
    music->RaisePlayEvent(Cue("Cue_MusicHome"), MusicConfig());
    Run(10);
    // The manager passes on the old position of about 10 s as it is; for a 5 s clip that lies past
    // the end, and playback begins at 0.
    music->RaisePlayEvent(Cue("Jingle"), MusicConfig());
    EXPECT_EQ(manager->MusicEmitter()->Source()->GetTime(), 0.0f);
}

TEST_F(AudioManagerTest, AfterAStopTheSameEmitterPlaysTheNextTrackFromItsBeginningWithoutAFadeOut) {
    music->RaisePlayEvent(Cue("Cue_MusicHome"), MusicConfig());
    Run(5);
    SoundEmitter* emitter = manager->MusicEmitter();
    // Music requests ignore the key, so Invalid serves for all of them.
    EXPECT_TRUE(music->RaiseStopEvent(AudioCueKey::Invalid));
    EXPECT_FALSE(music->RaiseStopEvent(AudioCueKey::Invalid));  // nothing plays any more
    EXPECT_EQ(manager->MusicEmitter(), emitter);

    music->RaisePlayEvent(Cue("Cue_MusicInGame"), MusicConfig());
    // A stopped emitter does not count as playing, so the manager skips the fade-out and takes no
    // second emitter from the pool.
    EXPECT_EQ(manager->MusicEmitter(), emitter);
    EXPECT_EQ(emitter->GetClip(), Clip("music_game"));
    EXPECT_EQ(emitter->Source()->GetTime(), 0.0f);
    EXPECT_EQ(IdleEmitters(), 9);
    // Longer than either fade, so a leftover fade or a late return to the pool would show up here.
    Run(3);
    EXPECT_TRUE(emitter->IsPlaying());
    EXPECT_EQ(IdleEmitters(), 9);
}

TEST_F(AudioManagerTest, PauseAndResumeReachTheMusicEmitterOnly) {
    // No music emitter exists before the first track, so there is nothing to pause.
    EXPECT_FALSE(music->RaisePauseEvent(AudioCueKey::Invalid));
    music->RaisePlayEvent(Cue("Cue_MusicHome"), MusicConfig());
    Run(2);
    SoundEmitter* emitter = manager->MusicEmitter();
    EXPECT_TRUE(music->RaisePauseEvent(AudioCueKey::Invalid));
    float position = emitter->Source()->GetTime();
    Run(1);
    EXPECT_FALSE(emitter->IsPlaying());
    // One second passes while paused, and the playing position must not move with it.
    EXPECT_FLOAT_EQ(emitter->Source()->GetTime(), position);
    EXPECT_TRUE(music->RaiseResumeEvent(AudioCueKey::Invalid));
    Frame();
    EXPECT_GT(emitter->Source()->GetTime(), position);
    // Nothing listens for finish on the music channel or for pause on the effects channel.
    EXPECT_FALSE(music->RaiseFinishEvent(AudioCueKey::Invalid));
    EXPECT_FALSE(sfx->RaisePauseEvent(AudioCueKey::Invalid));
    // The two warnings come from the two requests without a listener. The early pause was answered
    // by the manager with false, which logs nothing.
    EXPECT_EQ(Logged().Count(LogLevel::Warning), 2);
}

// ---- Volumes ----

class AudioManagerVolumeTest : public AudioSceneTest {};

TEST_F(AudioManagerVolumeTest, SavedVolumesGoToTheMixerWhenTheManagerStarts) {
    LoadManagers();
    // Set after loading but before the frame, because Start reads the save record once.
    data->SaveData().MusicVolume = 0;
    data->SaveData().SoundVolume = 1;
    data->SaveData().MasterVolume = 1;
    Frame();
    EXPECT_EQ(Db("MusicVolume"), -80.0f);
    EXPECT_EQ(Db("SFXVolume"), 0.0f);
    EXPECT_EQ(Db("MasterVolume"), 0.0f);
    // At -80 dB the group's gain is exactly 0, not the 0.0001 that the usual decibel formula
    // gives, so a saved volume of 0 is true silence.
    EXPECT_EQ(Asset<engine::MixerGroup>("MixerMusic")->Gain(), 0.0f);
    EXPECT_EQ(Asset<engine::MixerGroup>("MixerSFX")->Gain(), 1.0f);
}

TEST_F(AudioManagerVolumeTest, TheVolumeChannelsSetTheirGroupsTimesTheDesignerLevel) {
    LoadManagers();
    Frame();
    Asset<FloatEventChannelSO>("SFXVolumeChannel")->RaiseEvent(0.5f);
    // Half volume is (0.5 - 1) * 80 = -40 dB, and reading the group back at the end of the test
    // gives 0.5 again.
    EXPECT_EQ(Db("SFXVolume"), -40.0f);
    Asset<FloatEventChannelSO>("MasterVolumeChannel")->RaiseEvent(0);
    EXPECT_EQ(Db("MasterVolume"), -80.0f);
    Asset<FloatEventChannelSO>("MusicVolumeChannel")->RaiseEvent(1);
    EXPECT_EQ(Db("MusicVolume"), 0.0f);
    EXPECT_FLOAT_EQ(manager->GetGroupVolume("SFXVolume"), 0.5f);
}

TEST_F(AudioManagerVolumeTest, AMissingMixerParameterIsAnErrorAndTheOtherGroupsAreStillSet) {
    // This mixer exposes no "MusicVolume". Start sets music first, so the test also shows that a
    // failure there does not keep the sound and master volumes from being set.
    mixer = engine::DataAsset::CreateAsset<engine::AudioMixer>("Partial");
    mixer->ExposeParameter("MasterVolume");
    mixer->ExposeParameter("SFXVolume");
    auto doc = nlohmann::json::parse(kManagersScene);
    doc["objects"][1]["components"][0]["fields"]["audioMixer"] = {{"asset", "Partial"}};
    engine::Documents::LoadScene(doc, *engine::World::Get().ActiveScene(), "partial");
    DataManager::I()->SaveData().SoundVolume = 0;
    Frame();
    EXPECT_EQ(Logged().Texts(LogLevel::Error), std::vector<std::string>{"The AudioMixer parameter was not found"});
    EXPECT_EQ(Db("SFXVolume"), -80.0f);
    EXPECT_EQ(Db("MasterVolume"), 0.0f);
    auto* m = engine::SceneObject::Find("AudioManager")->GetComponent<AudioManager>();
    EXPECT_EQ(m->GetGroupVolume("MusicVolume"), 0.0f);
    // The first error came from Start and the second from reading the missing parameter, which
    // answered 0.
    EXPECT_EQ(Logged().Count(LogLevel::Error), 2);
}

TEST_F(AudioManagerVolumeTest, NormalisedVolumesAndDecibelsConvertBothWays) {
    struct Case { float normalized, db; };
    // The scale is linear in decibels, so each step of 0.1 is worth 8 dB, and the three cases are
    // its two ends and its middle.
    for (Case c : {Case{1, 0}, Case{0.5f, -40}, Case{0, -80}}) {
        EXPECT_FLOAT_EQ(AudioManager::NormalizedToMixerValue(c.normalized), c.db);
        EXPECT_FLOAT_EQ(AudioManager::MixerValueToNormalized(c.db), c.normalized);
    }
}

TEST_F(AudioManagerVolumeTest, AnAlreadyPrewarmedPoolWarnsAndRequestsStillMakeEmitters) {
    // The manager's own prewarm is then turned down with a warning, leaving 2 idle emitters
    // instead of 10. Three sounds at once need one more than that, which the pool makes on
    // request.
    pool->Prewarm(2);
    LoadManagers();
    Frame();
    EXPECT_TRUE(Logged().Contains(LogLevel::Warning, "Pool SoundEmitterPool has already been prewarmed."));
    EXPECT_EQ(IdleEmitters(), 2);
    for (int i = 0; i < 3; ++i) sfx->RaisePlayEvent(Cue("Cue_Win"), nullptr);
    EXPECT_EQ(Playing("win").size(), 3u);
}

TEST_F(AudioManagerVolumeTest, ADestroyedManagerNoLongerAnswers) {
    LoadManagers();
    Frame();
    engine::Object::Destroy(manager->Owner());
    // Lets the destruction take effect, and with it the OnDestroy that unsubscribes.
    Frame();
    // Invalid alone would not prove that nobody listened, since a refused cue answers the same;
    // the channel's warning does.
    EXPECT_EQ(sfx->RaisePlayEvent(Cue("Cue_Click"), nullptr), AudioCueKey::Invalid);
    EXPECT_TRUE(Logged().ContainsSubstring(LogLevel::Warning, "An AudioCue play event was requested, but nobody picked it up."));
    EXPECT_TRUE(Asset<FloatEventChannelSO>("SFXVolumeChannel")->OnEventRaised.Empty());
}

}  // namespace

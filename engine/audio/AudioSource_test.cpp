/*
 * Covers playback position, pausing, one-shots, the play log, setting ranges, mixer gain and
 * loading from documents. Most tests make one source, step whole frames and compare the position
 * with the number of frames times a quarter second. Since sources advance only through the frame
 * loop, a position that moved also proves that the source was being stepped. Expected log sizes
 * count only the plays made within the test.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/MixerGroup.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/object/Documents.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

// Frames of a quarter second keep the float sums exact.
constexpr float kFrame = 0.25f;

// MakeSource stores the clip and object in the fixture, so a second call replaces both and the
// fixture then holds only the newest pair.
class AudioSourceTest : public EngineTest {
protected:
    AudioSource* MakeSource(float clipLength, bool loop = false) {
        _clip = AudioClip::Make("Tune", clipLength);
        _go = SceneObject::Create("Speaker");
        auto* s = _go->AddComponent<AudioSource>();
        s->SetClip(_clip.get());
        s->SetLoop(loop);
        return s;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame(kFrame);
    }

    std::shared_ptr<AudioClip> _clip;
    Ref<SceneObject> _go;
};

TEST_F(AudioSourceTest, ClipThatDoesNotLoopStopsAtItsEndWhateverTheTimeScale) {
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        // Scale 0 must give the same numbers as scale 1, because playback runs on real time.
        Time::SetScale(scale);
        auto* s = MakeSource(2.0f);
        s->Play();
        // Seven frames reach 1.75 of 2 seconds; the eighth reaches the end exactly, which stops
        // the clip and returns it to 0.
        Frames(7);
        EXPECT_TRUE(s->IsPlaying());
        EXPECT_FLOAT_EQ(s->GetTime(), 1.75f);
        Frames(1);
        EXPECT_FALSE(s->IsPlaying());
        EXPECT_FLOAT_EQ(s->GetTime(), 0.0f);
    }
}

TEST_F(AudioSourceTest, OneShotEndsAfterItsLengthAtTimeScaleZero) {
    Time::SetScale(0);
    auto* s = MakeSource(10.0f);
    auto blip = AudioClip::Make("Blip", 0.5f);
    s->PlayOneShot(blip.get(), 0.5f);
    EXPECT_TRUE(s->IsPlaying());
    // The one-shot lasts two frames of 0.25, so it still counts as playing after the first.
    Frames(1);
    EXPECT_TRUE(s->IsPlaying());
    Frames(1);
    EXPECT_FALSE(s->IsPlaying());
    // The source's own clip was never started, so the one-shot is the only entry.
    ASSERT_EQ(AudioSource::PlayLog().size(), 1u);
    EXPECT_EQ(AudioSource::PlayLog()[0].kind, AudioPlayRecord::Kind::OneShot);
    EXPECT_EQ(AudioSource::PlayLog()[0].clip, "Blip");
    EXPECT_FLOAT_EQ(AudioSource::PlayLog()[0].volume, 0.5f);
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndPlaysOn) {
    auto* s = MakeSource(1.0f, true);
    s->Play();
    Frames(5);
    EXPECT_TRUE(s->IsPlaying());
    // Five frames make 1.25 seconds, which wraps to 0.25 in a clip of one second.
    EXPECT_FLOAT_EQ(s->GetTime(), 0.25f);
}

TEST_F(AudioSourceTest, TimeCarriesAcrossPauseAndResume) {
    auto* s = MakeSource(10.0f);
    s->Play();
    Frames(4);
    s->Pause();
    // Five seconds pass here, and the clip is long enough that a source ignoring the pause would
    // show 6 rather than 1.
    Frames(20);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_FLOAT_EQ(s->GetTime(), 1.0f);

    s->Play();  // on a paused source: resume, not restart
    Frames(2);
    EXPECT_FLOAT_EQ(s->GetTime(), 1.5f);
    s->Pause();
    s->UnPause();
    Frames(2);
    // No frame runs between Pause and UnPause, so the position goes on from 1.5.
    EXPECT_FLOAT_EQ(s->GetTime(), 2.0f);

    auto& log = AudioSource::PlayLog();
    // Pauses write no entry: the three are the first play, the resume through Play and the one
    // through UnPause.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].kind, AudioPlayRecord::Kind::Play);
    EXPECT_EQ(log[1].kind, AudioPlayRecord::Kind::Resume);
    EXPECT_FLOAT_EQ(log[1].startTime, 1.0f);
    EXPECT_EQ(log[2].kind, AudioPlayRecord::Kind::Resume);
    EXPECT_FLOAT_EQ(log[2].startTime, 1.5f);
}

TEST_F(AudioSourceTest, PlayStartsOverOrAtThePositionSetWhileStopped) {
    auto* s = MakeSource(10.0f, true);
    s->SetTime(4.0f);
    s->Play();
    Frames(2);
    // The start at 4 plus two frames of 0.25.
    EXPECT_FLOAT_EQ(s->GetTime(), 4.5f);
    s->Play();  // while playing: from the start
    EXPECT_FLOAT_EQ(s->GetTime(), 0.0f);
    s->Stop();
    EXPECT_FLOAT_EQ(s->GetTime(), 0.0f);

    auto& log = AudioSource::PlayLog();
    // Stop is not logged, so only the two plays appear.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_FLOAT_EQ(log[0].startTime, 4.0f);
    EXPECT_TRUE(log[0].loop);
    EXPECT_EQ(log[0].clip, "Tune");
    EXPECT_EQ(log[0].objectName, "Speaker");
    // The position is rewound before the entry is written, so a restart logs 0 and not 4.5.
    EXPECT_FLOAT_EQ(log[1].startTime, 0.0f);
}

TEST_F(AudioSourceTest, SeekingIsKeptWithinTheClip) {
    auto* s = MakeSource(3.0f);
    s->SetTime(-1.0f);
    EXPECT_FLOAT_EQ(s->GetTime(), 0.0f);
    s->SetTime(7.0f);
    // Seeking past the end lands on the end itself, not on a wrapped position.
    EXPECT_FLOAT_EQ(s->GetTime(), 3.0f);
    s->SetClip(nullptr);
    // Without a clip there is no length to clamp to, so the call is ignored and the 0 left by
    // SetClip stays.
    s->SetTime(1.0f);
    EXPECT_FLOAT_EQ(s->GetTime(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotPlaysOverTheClipAndStopEndsBoth) {
    auto* s = MakeSource(10.0f, true);
    s->Play();
    Frames(2);
    // At 5 seconds the one-shot is far from over after two frames, so the count drops to 0 because
    // of Stop.
    auto blip = AudioClip::Make("Blip", 5.0f);
    s->PlayOneShot(blip.get());
    Frames(2);
    EXPECT_FLOAT_EQ(s->GetTime(), 1.0f);  // the clip was not restarted
    EXPECT_EQ(s->OneShotCount(), 1);
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(s->OneShotCount(), 0);
}

TEST_F(AudioSourceTest, NothingIsHeardOfTheTimeInTheBackground) {
    auto* s = MakeSource(60.0f, true);
    s->Play();
    Frames(4);
    Engine::Background(10.0f);
    Frames(4);
    // Four frames give 1.0; of the four after the return the first is skipped, so three add 0.75.
    EXPECT_FLOAT_EQ(s->GetTime(), 1.75f);  // the frame back from the background is not counted
}

TEST_F(AudioSourceTest, ChangingTheClipStopsPlayback) {
    auto* s = MakeSource(10.0f);
    s->Play();
    Frames(2);
    auto other = AudioClip::Make("Other", 4.0f);
    s->SetClip(other.get());
    EXPECT_FALSE(s->IsPlaying());
    // The old position of 0.5 would also fit into the new clip, so 0 shows a real reset and not a
    // clamp.
    EXPECT_FLOAT_EQ(s->GetTime(), 0.0f);
}

TEST_F(AudioSourceTest, ADisabledSourceDoesNotPlayAndDisablingStopsIt) {
    auto* s = MakeSource(10.0f);
    s->Play();
    _go->SetActive(false);
    EXPECT_FALSE(s->IsPlaying());
    // Play on a disabled source changes nothing but the log of warnings.
    s->Play();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(Logged().ContainsSubstring(LogLevel::Warning, "the audio source is disabled"));
}

TEST_F(AudioSourceTest, PlaysOnEnableUnlessThatWasSwitchedOff) {
    auto clip = AudioClip::Make("Theme", 5.0f);
    auto go = SceneObject::Create("Holder");
    // The object is off while the components are set up, so enabling it later finds both the clips
    // and the flag in place.
    go->SetActive(false);
    auto* autoPlay = go->AddComponent<AudioSource>();
    auto* quiet = go->AddComponent<AudioSource>();
    autoPlay->SetClip(clip.get());
    quiet->SetClip(clip.get());
    quiet->SetPlayOnCreate(false);
    go->SetActive(true);
    EXPECT_TRUE(autoPlay->IsPlaying());
    EXPECT_FALSE(quiet->IsPlaying());
}

TEST_F(AudioSourceTest, SettingsStayInTheirRanges) {
    auto* s = MakeSource(1.0f);
    s->SetPriority(300);
    EXPECT_EQ(s->Priority(), 256);
    s->SetPriority(-4);
    EXPECT_EQ(s->Priority(), 0);
    // Pairs a setter with its getter through member pointers, so one loop can check every float
    // setting.
    struct Case {
        const char* name;
        void (AudioSource::*set)(float);
        float (AudioSource::*get)() const;
        float in, expected;
    };
    // Most inputs lie outside the range and must land on the nearer limit. The 50 for maxDistance
    // is inside it and must pass unchanged.
    const Case cases[] = {
        {"volume", &AudioSource::SetVolume, &AudioSource::Volume, 1.5f, 1.0f},
        {"volume", &AudioSource::SetVolume, &AudioSource::Volume, -1.0f, 0.0f},
        {"pitch", &AudioSource::SetPitch, &AudioSource::Pitch, 9.0f, 3.0f},
        {"panStereo", &AudioSource::SetPanStereo, &AudioSource::PanStereo, -2.0f, -1.0f},
        {"spatialBlend", &AudioSource::SetSpatialBlend, &AudioSource::SpatialBlend, 2.0f, 1.0f},
        {"reverbZoneMix", &AudioSource::SetReverbZoneMix, &AudioSource::ReverbZoneMix, 2.0f, 1.1f},
        {"dopplerLevel", &AudioSource::SetDopplerLevel, &AudioSource::DopplerLevel, 7.0f, 5.0f},
        {"spread", &AudioSource::SetSpread, &AudioSource::Spread, 400.0f, 360.0f},
        {"minDistance", &AudioSource::SetMinDistance, &AudioSource::MinDistance, -3.0f, 0.0f},
        {"maxDistance", &AudioSource::SetMaxDistance, &AudioSource::MaxDistance, 50.0f, 50.0f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        (s->*c.set)(c.in);
        EXPECT_FLOAT_EQ((s->*c.get)(), c.expected);
        (s->*c.set)(std::numeric_limits<float>::quiet_NaN());
        // The NaN has to leave the value from the step before: pitch, for example, stays at 3.
        EXPECT_FLOAT_EQ((s->*c.get)(), c.expected);
    }
}

TEST_F(AudioSourceTest, AudibleVolumeFollowsMuteAndTheMixerGroup) {
    auto* s = MakeSource(1.0f);
    auto mixer = DataAsset::Make<AudioMixer>();
    mixer->ExposeParameter("MusicVolume", 0);
    auto music = DataAsset::Make<MixerGroup>();
    music->SetVolumeParameter("MusicVolume");
    mixer->AddGroup(music.get());
    s->SetOutput(music.get());
    s->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(s->AudibleVolume(), 0.5f);
    mixer->SetFloat("MusicVolume", -20.0f);
    // -20 dB is a gain of 0.1, and 0.1 * 0.5 = 0.05. The tolerance allows for rounding in the
    // decibel conversion.
    EXPECT_NEAR(s->AudibleVolume(), 0.05f, 1e-6);
    mixer->SetFloat("MusicVolume", -80.0f);
    EXPECT_FLOAT_EQ(s->AudibleVolume(), 0.0f);
    // The group is brought back to full gain first, so the silence below can come only from the
    // mute.
    mixer->SetFloat("MusicVolume", 0.0f);
    s->SetMute(true);
    EXPECT_FLOAT_EQ(s->AudibleVolume(), 0.0f);
}

TEST_F(AudioSourceTest, SettingsAndAssetsComeFromDocuments) {
    // Assets are loaded before the scene because its source refers to the clip and the group by
    // name.
    Documents::LoadAssets({
        {"theme.json", nlohmann::json::parse(R"({"type": "engine.AudioClip", "name": "Theme", "fields": {"length": 3.5}})")},
        {"mixer.json", nlohmann::json::parse(R"({"type": "engine.AudioMixer", "name": "Mixer", "fields": {
            "exposedParameters": [{"name": "MusicVolume", "defaultValue": 0}]}})")},
        {"music.json", nlohmann::json::parse(R"({"type": "engine.MixerGroup", "name": "Music", "fields": {
            "mixer": {"asset": "Mixer"}, "volumeParameter": "MusicVolume"}})")},
    });
    Scene* scene = World::Get().CreateScene("Menu");
    Documents::LoadScene(nlohmann::json::parse(R"({"objects": [{"name": "Music", "id": 1, "components": [
        {"type": "engine.AudioSource", "id": 2, "fields": {"clip": {"asset": "Theme"},
         "output": {"asset": "Music"}, "loop": true, "volume": 0.5, "priority": 64}}]}]})"),
                         *scene, "menu.json");
    EXPECT_TRUE(Logged().Entries().empty());
    auto* s = SceneObject::Find("Music")->GetComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->Clip(), nullptr);
    EXPECT_FLOAT_EQ(s->Clip()->Length(), 3.5f);
    EXPECT_TRUE(s->IsPlaying());  // play on enable was left on
    EXPECT_TRUE(s->Loop());
    EXPECT_EQ(s->Priority(), 64);
    ASSERT_NE(s->Output(), nullptr);
    // Going through the group to its mixer shows that the reference between the two assets was
    // resolved as well.
    s->Output()->Mixer()->SetFloat("MusicVolume", -80);
    EXPECT_FLOAT_EQ(s->AudibleVolume(), 0.0f);
}

TEST_F(AudioSourceTest, PlaybackGoesOnAfterAnEngineResetThatKeptTheStatics) {
    // This source is played and stepped before the reset, so the shared set has already been in
    // use when the frame hooks are dropped.
    MakeSource(5.0f)->Play();
    Frames(1);
    Engine::Reset();  // drops every frame hook; the audio one comes back when the engine boots
    Engine::Boot();
    auto* s = MakeSource(5.0f);
    s->Play();
    Frames(2);
    // Two frames of 0.25; a source that was no longer stepped after the reboot would still be at
    // 0.
    EXPECT_FLOAT_EQ(s->GetTime(), 0.5f);
}

}  // namespace
}  // namespace engine

#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Time.h"
#include "engine/loop/Engine.h"
#include "engine/object/Documents.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

// Frames of a quarter second keep the float sums exact.
constexpr float kFrame = 0.25f;

class AudioSourceTest : public EngineTest {
protected:
    AudioSource* MakeSource(float clipLength, bool loop = false) {
        _clip = AudioClip::Make("Tune", clipLength);
        _go = GameObject::Create("Speaker");
        auto* s = _go->AddComponent<AudioSource>();
        s->clip(_clip.get());
        s->loop(loop);
        return s;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame(kFrame);
    }

    std::shared_ptr<AudioClip> _clip;
    Ref<GameObject> _go;
};

TEST_F(AudioSourceTest, ClipThatDoesNotLoopStopsAtItsEndWhateverTheTimeScale) {
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        Time::timeScale(scale);
        auto* s = MakeSource(2.0f);
        s->Play();
        Frames(7);
        EXPECT_TRUE(s->isPlaying());
        EXPECT_FLOAT_EQ(s->time(), 1.75f);
        Frames(1);
        EXPECT_FALSE(s->isPlaying());
        EXPECT_FLOAT_EQ(s->time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, OneShotEndsAfterItsLengthAtTimeScaleZero) {
    Time::timeScale(0);
    auto* s = MakeSource(10.0f);
    auto blip = AudioClip::Make("Blip", 0.5f);
    s->PlayOneShot(blip.get(), 0.5f);
    EXPECT_TRUE(s->isPlaying());
    Frames(1);
    EXPECT_TRUE(s->isPlaying());
    Frames(1);
    EXPECT_FALSE(s->isPlaying());
    ASSERT_EQ(AudioSource::PlayLog().size(), 1u);
    EXPECT_EQ(AudioSource::PlayLog()[0].kind, AudioPlayRecord::Kind::OneShot);
    EXPECT_EQ(AudioSource::PlayLog()[0].clip, "Blip");
    EXPECT_FLOAT_EQ(AudioSource::PlayLog()[0].volume, 0.5f);
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndPlaysOn) {
    auto* s = MakeSource(1.0f, true);
    s->Play();
    Frames(5);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.25f);
}

TEST_F(AudioSourceTest, TimeCarriesAcrossPauseAndResume) {
    auto* s = MakeSource(10.0f);
    s->Play();
    Frames(4);
    s->Pause();
    Frames(20);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 1.0f);

    s->Play();  // on a paused source: resume, not restart
    Frames(2);
    EXPECT_FLOAT_EQ(s->time(), 1.5f);
    s->Pause();
    s->UnPause();
    Frames(2);
    EXPECT_FLOAT_EQ(s->time(), 2.0f);

    auto& log = AudioSource::PlayLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].kind, AudioPlayRecord::Kind::Play);
    EXPECT_EQ(log[1].kind, AudioPlayRecord::Kind::Resume);
    EXPECT_FLOAT_EQ(log[1].startTime, 1.0f);
    EXPECT_EQ(log[2].kind, AudioPlayRecord::Kind::Resume);
    EXPECT_FLOAT_EQ(log[2].startTime, 1.5f);
}

TEST_F(AudioSourceTest, PlayStartsOverOrAtThePositionSetWhileStopped) {
    auto* s = MakeSource(10.0f, true);
    s->time(4.0f);
    s->Play();
    Frames(2);
    EXPECT_FLOAT_EQ(s->time(), 4.5f);
    s->Play();  // while playing: from the start
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    s->Stop();
    EXPECT_FLOAT_EQ(s->time(), 0.0f);

    auto& log = AudioSource::PlayLog();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_FLOAT_EQ(log[0].startTime, 4.0f);
    EXPECT_TRUE(log[0].loop);
    EXPECT_EQ(log[0].clip, "Tune");
    EXPECT_EQ(log[0].objectName, "Speaker");
    EXPECT_FLOAT_EQ(log[1].startTime, 0.0f);
}

TEST_F(AudioSourceTest, SeekingIsKeptWithinTheClip) {
    auto* s = MakeSource(3.0f);
    s->time(-1.0f);
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    s->time(7.0f);
    EXPECT_FLOAT_EQ(s->time(), 3.0f);
    s->clip(nullptr);
    s->time(1.0f);
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, OneShotPlaysOverTheClipAndStopEndsBoth) {
    auto* s = MakeSource(10.0f, true);
    s->Play();
    Frames(2);
    auto blip = AudioClip::Make("Blip", 5.0f);
    s->PlayOneShot(blip.get());
    Frames(2);
    EXPECT_FLOAT_EQ(s->time(), 1.0f);  // the clip was not restarted
    EXPECT_EQ(s->OneShotCount(), 1);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->OneShotCount(), 0);
}

TEST_F(AudioSourceTest, NothingIsHeardOfTheTimeInTheBackground) {
    auto* s = MakeSource(60.0f, true);
    s->Play();
    Frames(4);
    Engine::Background(10.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(s->time(), 1.75f);  // the frame back from the background is not counted
}

TEST_F(AudioSourceTest, ChangingTheClipStopsPlayback) {
    auto* s = MakeSource(10.0f);
    s->Play();
    Frames(2);
    auto other = AudioClip::Make("Other", 4.0f);
    s->clip(other.get());
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, ADisabledSourceDoesNotPlayAndDisablingStopsIt) {
    auto* s = MakeSource(10.0f);
    s->Play();
    _go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Warning, "the audio source is disabled"));
}

TEST_F(AudioSourceTest, PlaysOnEnableUnlessThatWasSwitchedOff) {
    auto clip = AudioClip::Make("Theme", 5.0f);
    auto go = GameObject::Create("Holder");
    go->SetActive(false);
    auto* autoPlay = go->AddComponent<AudioSource>();
    auto* quiet = go->AddComponent<AudioSource>();
    autoPlay->clip(clip.get());
    quiet->clip(clip.get());
    quiet->playOnAwake(false);
    go->SetActive(true);
    EXPECT_TRUE(autoPlay->isPlaying());
    EXPECT_FALSE(quiet->isPlaying());
}

TEST_F(AudioSourceTest, SettingsStayInTheirRanges) {
    auto* s = MakeSource(1.0f);
    s->priority(300);
    EXPECT_EQ(s->priority(), 256);
    s->priority(-4);
    EXPECT_EQ(s->priority(), 0);
    struct Case {
        const char* name;
        void (AudioSource::*set)(float);
        float (AudioSource::*get)() const;
        float in, expected;
    };
    const Case cases[] = {
        {"volume", &AudioSource::volume, &AudioSource::volume, 1.5f, 1.0f},
        {"volume", &AudioSource::volume, &AudioSource::volume, -1.0f, 0.0f},
        {"pitch", &AudioSource::pitch, &AudioSource::pitch, 9.0f, 3.0f},
        {"panStereo", &AudioSource::panStereo, &AudioSource::panStereo, -2.0f, -1.0f},
        {"spatialBlend", &AudioSource::spatialBlend, &AudioSource::spatialBlend, 2.0f, 1.0f},
        {"reverbZoneMix", &AudioSource::reverbZoneMix, &AudioSource::reverbZoneMix, 2.0f, 1.1f},
        {"dopplerLevel", &AudioSource::dopplerLevel, &AudioSource::dopplerLevel, 7.0f, 5.0f},
        {"spread", &AudioSource::spread, &AudioSource::spread, 400.0f, 360.0f},
        {"minDistance", &AudioSource::minDistance, &AudioSource::minDistance, -3.0f, 0.0f},
        {"maxDistance", &AudioSource::maxDistance, &AudioSource::maxDistance, 50.0f, 50.0f},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        (s->*c.set)(c.in);
        EXPECT_FLOAT_EQ((s->*c.get)(), c.expected);
        (s->*c.set)(std::numeric_limits<float>::quiet_NaN());
        EXPECT_FLOAT_EQ((s->*c.get)(), c.expected);
    }
}

TEST_F(AudioSourceTest, AudibleVolumeFollowsMuteAndTheMixerGroup) {
    auto* s = MakeSource(1.0f);
    auto mixer = ScriptableObject::CreateInstance<AudioMixer>();
    mixer->ExposeParameter("MusicVolume", 0);
    auto music = ScriptableObject::CreateInstance<AudioMixerGroup>();
    music->volumeParameter("MusicVolume");
    mixer->AddGroup(music.get());
    s->outputAudioMixerGroup(music.get());
    s->volume(0.5f);
    EXPECT_FLOAT_EQ(s->audibleVolume(), 0.5f);
    mixer->SetFloat("MusicVolume", -20.0f);
    EXPECT_NEAR(s->audibleVolume(), 0.05f, 1e-6);
    mixer->SetFloat("MusicVolume", -80.0f);
    EXPECT_FLOAT_EQ(s->audibleVolume(), 0.0f);
    mixer->SetFloat("MusicVolume", 0.0f);
    s->mute(true);
    EXPECT_FLOAT_EQ(s->audibleVolume(), 0.0f);
}

TEST_F(AudioSourceTest, SettingsAndAssetsComeFromDocuments) {
    Documents::LoadAssets({
        {"theme.json", nlohmann::json::parse(R"({"type": "engine.AudioClip", "name": "Theme", "fields": {"m_Length": 3.5}})")},
        {"mixer.json", nlohmann::json::parse(R"({"type": "engine.AudioMixer", "name": "Mixer", "fields": {
            "m_ExposedParameters": [{"m_Name": "MusicVolume", "m_DefaultValue": 0}]}})")},
        {"music.json", nlohmann::json::parse(R"({"type": "engine.AudioMixerGroup", "name": "Music", "fields": {
            "m_AudioMixer": {"asset": "Mixer"}, "m_VolumeParameter": "MusicVolume"}})")},
    });
    Scene* scene = World::Get().CreateScene("Menu");
    Documents::LoadScene(nlohmann::json::parse(R"({"objects": [{"name": "Music", "id": 1, "components": [
        {"type": "engine.AudioSource", "id": 2, "fields": {"m_Clip": {"asset": "Theme"},
         "m_OutputAudioMixerGroup": {"asset": "Music"}, "m_Loop": true, "m_Volume": 0.5, "m_Priority": 64}}]}]})"),
                         *scene, "menu.json");
    EXPECT_TRUE(log().Entries().empty());
    auto* s = GameObject::Find("Music")->GetComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->clip(), nullptr);
    EXPECT_FLOAT_EQ(s->clip()->length(), 3.5f);
    EXPECT_TRUE(s->isPlaying());  // play on enable was left on
    EXPECT_TRUE(s->loop());
    EXPECT_EQ(s->priority(), 64);
    ASSERT_NE(s->outputAudioMixerGroup(), nullptr);
    s->outputAudioMixerGroup()->audioMixer()->SetFloat("MusicVolume", -80);
    EXPECT_FLOAT_EQ(s->audibleVolume(), 0.0f);
}

TEST_F(AudioSourceTest, PlaybackGoesOnAfterAnEngineResetThatKeptTheStatics) {
    MakeSource(5.0f)->Play();
    Frames(1);
    Engine::Reset();  // drops every frame hook; the audio one comes back when the engine boots
    Engine::Boot();
    auto* s = MakeSource(5.0f);
    s->Play();
    Frames(2);
    EXPECT_FLOAT_EQ(s->time(), 0.5f);
}

}  // namespace
}  // namespace engine

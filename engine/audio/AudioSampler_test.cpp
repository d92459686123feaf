#include "engine/audio/AudioSampler.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

class AudioSamplerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _voice = AudioClip::Make("Voice", 4.0f);
        _hum = AudioClip::Make("Hum", 4.0f);
        auto go = GameObject::Create("Visualiser");
        _sampler = go->AddComponent<AudioSampler>();
        for (auto* clip : {_voice.get(), _hum.get()}) {
            auto* s = GameObject::Create(clip->name(), go->transform())->AddComponent<AudioSource>();
            s->playOnAwake(false);
            s->clip(clip);
            _sources.push_back(s);
        }
        _sampler->SetSource(0, _sources[0]);
        _sampler->SetSource(1, _sources[1]);
    }
    std::shared_ptr<AudioClip> _voice, _hum;
    AudioSampler* _sampler = nullptr;
    std::vector<AudioSource*> _sources;
};

TEST_F(AudioSamplerTest, PlaysPausesAndStopsItsSourcesTogether) {
    EXPECT_FALSE(_sampler->IsPlaying());
    _sampler->Play();
    EXPECT_TRUE(_sources[0]->isPlaying());
    EXPECT_TRUE(_sources[1]->isPlaying());
    Frame(0.5f);
    _sampler->Pause();
    EXPECT_FALSE(_sampler->IsPlaying());
    Frame(2.0f);
    _sampler->Play();  // resumes where the pause left them
    EXPECT_TRUE(_sampler->IsPlaying());
    EXPECT_FLOAT_EQ(_sources[0]->time(), 0.5f);
    EXPECT_FLOAT_EQ(_sources[1]->time(), 0.5f);
    _sampler->Stop();
    EXPECT_FALSE(_sources[0]->isPlaying());
    EXPECT_FALSE(_sources[1]->isPlaying());
}

TEST_F(AudioSamplerTest, ReplacingEntryZeroPlaysTheNewSource) {
    auto other = AudioClip::Make("Other", 1.0f);
    auto* s = GameObject::Create("Other")->AddComponent<AudioSource>();
    s->clip(other.get());
    s->playOnAwake(false);
    _sampler->audioSources()[0] = s;
    _sampler->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(_sources[0]->isPlaying());
}

TEST_F(AudioSamplerTest, LevelIsTheInjectedOneWhilePlayingAndZeroOtherwise) {
    _sampler->InjectLevel(0.6f);
    EXPECT_FLOAT_EQ(_sampler->level(), 0.0f);
    _sampler->Play();
    EXPECT_FLOAT_EQ(_sampler->level(), 0.6f);
    _sampler->InjectLevel(3.0f);
    EXPECT_FLOAT_EQ(_sampler->level(), 1.0f);
    _sampler->Pause();
    EXPECT_FLOAT_EQ(_sampler->level(), 0.0f);
    _sampler->Play();
    _sampler->ClearInjectedLevel();
    float sampled = _sampler->level();
    EXPECT_GE(sampled, 0.0f);
    EXPECT_LE(sampled, 1.0f);
}

}  // namespace
}  // namespace engine

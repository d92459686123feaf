/*
 * Drives a sampler over two real audio sources and checks that it moves them together, follows a
 * replaced entry and reports a level only while something plays. Positions are compared after
 * simulated frames, so these tests also rely on the sources advancing with the frame loop.
 */
#include "engine/audio/AudioSampler.h"

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

// The fixture builds one parent object with the sampler and a child object per clip; _sources
// keeps the same order as the sampler's entries.
class AudioSamplerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _voice = AudioClip::Make("Voice", 4.0f);
        _hum = AudioClip::Make("Hum", 4.0f);
        auto go = SceneObject::Create("Visualiser");
        _sampler = go->AddComponent<AudioSampler>();
        for (auto* clip : {_voice.get(), _hum.get()}) {
            auto* s = SceneObject::Create(clip->GetName(), go->GetTransform())->AddComponent<AudioSource>();
            // Left on, a source could start by itself and the tests could not tell that from the
            // sampler's Play.
            s->SetPlayOnCreate(false);
            s->SetClip(clip);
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
    EXPECT_TRUE(_sources[0]->IsPlaying());
    EXPECT_TRUE(_sources[1]->IsPlaying());
    Frame(0.5f);
    _sampler->Pause();
    EXPECT_FALSE(_sampler->IsPlaying());
    // The clips last 4 seconds, so a source that ignored the pause would stand at 2.5 here, not at
    // its end.
    Frame(2.0f);
    _sampler->Play();  // resumes where the pause left them
    EXPECT_TRUE(_sampler->IsPlaying());
    EXPECT_FLOAT_EQ(_sources[0]->GetTime(), 0.5f);
    EXPECT_FLOAT_EQ(_sources[1]->GetTime(), 0.5f);
    _sampler->Stop();
    EXPECT_FALSE(_sources[0]->IsPlaying());
    EXPECT_FALSE(_sources[1]->IsPlaying());
}

TEST_F(AudioSamplerTest, ReplacingEntryZeroPlaysTheNewSource) {
    auto other = AudioClip::Make("Other", 1.0f);
    auto* s = SceneObject::Create("Other")->AddComponent<AudioSource>();
    s->SetClip(other.get());
    s->SetPlayOnCreate(false);
    _sampler->AudioSources()[0] = s;
    _sampler->Play();
    EXPECT_TRUE(s->IsPlaying());
    // The old source left the list when entry 0 was overwritten, so Play no longer reaches it.
    EXPECT_FALSE(_sources[0]->IsPlaying());
}

TEST_F(AudioSamplerTest, LevelIsTheInjectedOneWhilePlayingAndZeroOtherwise) {
    _sampler->InjectLevel(0.6f);
    // An injected level does not count until a source plays.
    EXPECT_FLOAT_EQ(_sampler->Level(), 0.0f);
    _sampler->Play();
    EXPECT_FLOAT_EQ(_sampler->Level(), 0.6f);
    _sampler->InjectLevel(3.0f);
    // Injected values are clamped to 1 when read.
    EXPECT_FLOAT_EQ(_sampler->Level(), 1.0f);
    _sampler->Pause();
    EXPECT_FLOAT_EQ(_sampler->Level(), 0.0f);
    _sampler->Play();
    _sampler->ClearInjectedLevel();
    // With the injection cleared the level comes from the wave pattern, so only its range is
    // checked.
    float sampled = _sampler->Level();
    EXPECT_GE(sampled, 0.0f);
    EXPECT_LE(sampled, 1.0f);
}

}  // namespace
}  // namespace engine

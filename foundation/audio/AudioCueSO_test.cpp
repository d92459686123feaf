/*
 * Tests how groups choose clips and how a cue combines its groups. Group builds a group of fresh
 * clips and Picks turns the clips handed out into indexes, so each mode can be compared with a
 * plain list of numbers. Random modes run on scripted draws where the exact order matters, and the
 * last test loads a cue from a document.
 */
#include "foundation/audio/AudioCueSO.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Random.h"
#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/core/testkit/ScriptedRandom.h"

namespace {

using engine::AudioClip;
using engine::LogLevel;

class AudioCueSOTest : public engine::EngineTest {
protected:
    AudioClipsGroup Group(SequenceMode mode, int clips) {
        AudioClipsGroup g;
        g.sequenceMode = mode;
        for (int i = 0; i < clips; ++i) {
            // The counter runs on across groups within a test, so each clip has its own name: a
            // group of two followed by a group of one gives clip0, clip1 and clip2.
            auto* clip = engine::DataAsset::CreateAsset<AudioClip>("clip" + std::to_string(_made++));
            clip->SetLength(1);
            g.audioClips.push_back(clip);
        }
        return g;
    }
    // Finds each clip by comparing pointers. The clips of a group must therefore be distinct, or
    // one call would add several indexes; a null clip adds none.
    std::vector<int> Picks(AudioClipsGroup& g, int calls) {
        std::vector<int> out;
        for (int i = 0; i < calls; ++i) {
            AudioClip* c = g.GetNextClip();
            for (std::size_t j = 0; j < g.audioClips.size(); ++j)
                if (g.audioClips[j].Get() == c) out.push_back(static_cast<int>(j));
        }
        return out;
    }
    int _made = 0;
};

TEST_F(AudioCueSOTest, ANewGroupAvoidsImmediateRepeatsAndHasChosenNothing) {
    AudioClipsGroup g;
    EXPECT_EQ(g.sequenceMode, SequenceMode::RandomNoImmediateRepeat);
    EXPECT_EQ(g.NextClipToPlay(), -1);
    EXPECT_EQ(g.LastClipPlayed(), -1);
}

TEST_F(AudioCueSOTest, ASequentialGroupWrapsToTheFirstClip) {
    auto g = Group(SequenceMode::Sequential, 3);
    // Five calls on three clips: the first starts at 0, then (0 + 1) % 3 = 1, then 2, then (2 + 1)
    // % 3 = 0 and 1 again.
    EXPECT_EQ(Picks(g, 5), (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST_F(AudioCueSOTest, ARandomGroupDrawsEveryTimeAndMayRepeat) {
    auto random = std::make_shared<ScriptedRandom>(std::vector<int>{2, 2, 0, 1});
    engine::Random::SetSource(random);
    auto g = Group(SequenceMode::Random, 3);
    EXPECT_EQ(Picks(g, 4), (std::vector<int>{2, 2, 0, 1}));
    // One draw from 0 up to but not including 3 for each call, the first included, and no redraw
    // after the repeated 2.
    EXPECT_EQ(random->draws, (std::vector<std::pair<int, int>>(4, {0, 3})));
}

TEST_F(AudioCueSOTest, NoImmediateRepeatDrawsAgainUntilTheClipDiffersFromTheLastOne) {
    // The first call takes 1. The second draws 1 and 1 again, rejects both and takes 2. The third
    // rejects 2 and takes 0, which uses up all six numbers.
    engine::Random::SetSource(std::make_shared<ScriptedRandom>(std::vector<int>{1, 1, 1, 2, 2, 0}));
    auto g = Group(SequenceMode::RandomNoImmediateRepeat, 3);
    EXPECT_EQ(Picks(g, 3), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(g.LastClipPlayed(), 0);
}

TEST_F(AudioCueSOTest, NoImmediateRepeatWithTwoClipsAlternatesAfterTheFirstCall) {
    engine::Random::InitState(7);
    auto g = Group(SequenceMode::RandomNoImmediateRepeat, 2);
    auto picks = Picks(g, 8);
    // With two clips only the other index is ever accepted, so this holds whatever the seed draws.
    for (std::size_t i = 1; i < picks.size(); ++i) EXPECT_NE(picks[i], picks[i - 1]) << i;
}

TEST_F(AudioCueSOTest, ASingleClipIsHandedOutInEveryModeWithoutTouchingTheIndexes) {
    for (SequenceMode mode : {SequenceMode::Random, SequenceMode::RandomNoImmediateRepeat, SequenceMode::Sequential}) {
        auto g = Group(mode, 1);
        EXPECT_EQ(Picks(g, 3), (std::vector<int>{0, 0, 0}));
        // Still -1 after three calls, because a single clip is returned before any index is
        // written.
        EXPECT_EQ(g.NextClipToPlay(), -1);
    }
}

TEST_F(AudioCueSOTest, ACueAnswersOneClipPerGroupInGroupOrder) {
    auto* cue = engine::DataAsset::CreateAsset<AudioCueSO>("Cue");
    cue->AudioClipGroups().push_back(Group(SequenceMode::Sequential, 2));
    cue->AudioClipGroups().push_back(Group(SequenceMode::Sequential, 1));
    auto first = cue->GetClips();
    // The second call moves the first group on from clip0 to clip1, while the group with one clip
    // gives clip2 again.
    auto second = cue->GetClips();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->GetName(), "clip0");
    EXPECT_EQ(first[1]->GetName(), "clip2");
    EXPECT_EQ(second[0]->GetName(), "clip1");
    EXPECT_EQ(second[1]->GetName(), "clip2");
}

TEST_F(AudioCueSOTest, AnEmptyGroupHandsOutNothingAndMakesTheCueUnplayable) {
    auto* cue = engine::DataAsset::CreateAsset<AudioCueSO>("Hollow");
    cue->AudioClipGroups().push_back(Group(SequenceMode::Sequential, 2));
    // Logs nothing while each group has clips, which is why the list below holds a single warning.
    EXPECT_TRUE(AudioCueSO::CheckPlayable(cue, nullptr));
    cue->AudioClipGroups().push_back(AudioClipsGroup{});
    EXPECT_EQ(cue->AudioClipGroups().back().GetNextClip(), nullptr);
    EXPECT_FALSE(AudioCueSO::CheckPlayable(cue, nullptr));
    EXPECT_EQ(Logged().Texts(LogLevel::Warning),
              std::vector<std::string>{"The AudioCue Hollow has an empty clip group; nothing is played."});
}

TEST_F(AudioCueSOTest, ACueDocumentSetsItsGroups) {
    auto assets = engine::Documents::LoadAssets(
        {{"clip", nlohmann::json::parse(R"({"type": "engine.AudioClip", "name": "tick", "fields": {"length": 0.1}})")},
         {"cue", nlohmann::json::parse(R"({"type": "AudioCueSO", "name": "Tick", "fields": {"looping": true,
            "_audioClipGroups": [{"sequenceMode": 2, "audioClips": [{"asset": "tick"}, {"asset": "tick"}]}]}})")}});
    EXPECT_EQ(Logged().Count(LogLevel::Error), 0);
    auto* cue = dynamic_cast<AudioCueSO*>(engine::World::Get().FindAsset("Tick"));
    ASSERT_NE(cue, nullptr);
    EXPECT_TRUE(cue->looping);
    ASSERT_EQ(cue->AudioClipGroups().size(), 1u);
    EXPECT_EQ(cue->AudioClipGroups()[0].sequenceMode, SequenceMode::Sequential);
    EXPECT_EQ(cue->GetClips().front()->GetName(), "tick");
}

}  // namespace

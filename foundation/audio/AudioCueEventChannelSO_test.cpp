/*
 * Tests the keys that name playing cues and the channel that hands them out. Lambdas stand in for
 * the audio manager: with none attached each request must warn and give its empty answer, and with
 * several attached all run and the last one's answer is returned.
 */
#include "foundation/audio/AudioCueEventChannelSO.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>

#include "engine/testkit/EngineTest.h"

namespace {

using engine::LogLevel;

class AudioCueChannelTest : public engine::EngineTest {
protected:
    // Two different cue assets are needed, because a key compares its cue as well as its number.
    void SetUp() override {
        EngineTest::SetUp();
        channel = engine::DataAsset::CreateAsset<AudioCueEventChannelSO>("SFX");
        cue = engine::DataAsset::CreateAsset<AudioCueSO>("Cue");
        other = engine::DataAsset::CreateAsset<AudioCueSO>("Other");
    }
    AudioCueEventChannelSO* channel = nullptr;
    AudioCueSO* cue = nullptr;
    AudioCueSO* other = nullptr;
};

TEST_F(AudioCueChannelTest, KeysAreEqualByNumberAndCueAsset) {
    EXPECT_EQ(AudioCueKey(), AudioCueKey::Invalid);
    EXPECT_EQ(AudioCueKey::Invalid.Value, -1);
    EXPECT_EQ(AudioCueKey(3, cue), AudioCueKey(3, cue));
    EXPECT_NE(AudioCueKey(3, cue), AudioCueKey(3, other));
    EXPECT_NE(AudioCueKey(3, cue), AudioCueKey(4, cue));
    // The number -1 alone does not make a key Invalid; the cue must be missing too.
    EXPECT_NE(AudioCueKey(-1, cue), AudioCueKey::Invalid);
    EXPECT_TRUE(AudioCueKey(3, cue).Equals(std::any(AudioCueKey(3, cue))));
    // A bare 3 is not a key, although the number matches.
    EXPECT_FALSE(AudioCueKey(3, cue).Equals(std::any(3)));
    // An empty any holds no key either, so it does not count as Invalid.
    EXPECT_FALSE(AudioCueKey::Invalid.Equals(std::any()));
}

TEST_F(AudioCueChannelTest, EveryRequestWithoutAListenerWarnsAndAnswersEmpty) {
    struct Case {
        std::function<bool()> raise;
        const char* request;
    };
    AudioCueKey key(0, cue);
    // Each entry pairs a call, which is true when the answer is the empty one, with the word its
    // warning must contain. The play call also leaves out the position and so uses the default.
    std::vector<Case> cases = {
        {[&] { return channel->RaisePlayEvent(cue, nullptr) == AudioCueKey::Invalid; }, "play"},
        {[&] { return !channel->RaiseStopEvent(key); }, "stop"},
        {[&] { return !channel->RaiseFinishEvent(key); }, "finish"},
        {[&] { return !channel->RaisePauseEvent(key); }, "pause"},
        {[&] { return !channel->RaiseResumeEvent(key); }, "resume"},
    };
    for (auto& c : cases) {
        // Cleared for each case, so the comparison below proves that this request logged exactly
        // one warning.
        Logged().Clear();
        EXPECT_TRUE(c.raise()) << c.request;
        EXPECT_EQ(Logged().Texts(LogLevel::Warning),
                  std::vector<std::string>{std::string("An AudioCue ") + c.request +
                                           " event was requested, but nobody picked it up. Check why there is no "
                                           "AudioManager already loaded, and make sure it's listening on this AudioCue "
                                           "Event channel."})
            << c.request;
    }
}

TEST_F(AudioCueChannelTest, EveryListenerRunsAndTheLastOneAnswers) {
    std::vector<int> calls;
    // This listener's answer, key 1, is overridden by the next one's, but its call must still be
    // recorded.
    channel->OnAudioCuePlayRequested += [&](AudioCueSO*, AudioConfigurationSO*, engine::Vector3) {
        calls.push_back(1);
        return AudioCueKey(1, cue);
    };
    channel->OnAudioCuePlayRequested += [&](AudioCueSO* c, AudioConfigurationSO*, engine::Vector3 p) {
        calls.push_back(2);
        // Builds the key from the arguments, so position x = 9 and the cue `other` come back as
        // key 9 of `other` only if both reached the listener.
        return AudioCueKey(static_cast<int>(p.x), c);
    };
    channel->OnAudioCueStopRequested += [&](AudioCueKey k) { return k.Value == 7; };
    EXPECT_EQ(channel->RaisePlayEvent(other, nullptr, {9, 0, 0}), AudioCueKey(9, other));
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_TRUE(channel->RaiseStopEvent(AudioCueKey(7, cue)));
    EXPECT_FALSE(channel->RaiseStopEvent(AudioCueKey(8, cue)));
    EXPECT_EQ(Logged().Count(LogLevel::Warning), 0);
}

}  // namespace

/*
 * Checks when a voice's fills move, when its end is announced and what cancels that. Each test
 * plays a made-up asset through the scene's controller, steps frames and counts PlaySoundStart
 * events. The expected times are the clip's length plus the 0.2 s end delay.
 */
#include "games/quiz/AudioController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/object/DataAsset.h"
#include "foundation/audio/SoundSO.h"
#include "games/quiz/testkit/QuizTestScene.h"

namespace {

class AudioControllerTest : public QuizTestScene {
protected:
    // The entry gets a clip but no source, so the controller plays it through its own. Clip and
    // asset share one number, as in clip_1 and voice_1.
    SoundSO* Voice(float seconds) {
        auto* clip = engine::DataAsset::CreateAsset<engine::AudioClip>("clip_" + std::to_string(++_made));
        clip->SetLength(seconds);
        auto* sound = engine::DataAsset::CreateAsset<SoundSO>("voice_" + std::to_string(_made));
        Sound entry;
        entry.AudioClip = clip;
        sound->Sounds.push_back(entry);
        return sound;
    }
    static engine::ui::Image* Fill(const char* name) { return engine::SceneObject::Find(name)->GetComponent<engine::ui::Image>(); }
    std::size_t Ended() const { return EventsOf("PlaySoundStart").size(); }
    // Frames until the clip-ended event; the seconds it took.
    double SecondsToEnd(double limit) {
        double waited = 0;
        while (Ended() == 0 && waited < limit) {
            Frame();
            waited += engine::Engine::FrameSeconds;
        }
        return waited;
    }

private:
    int _made = 0;
};

TEST_F(AudioControllerTest, AFourSecondClipPausedAfterOneSecondHoldsItsFillsAndEndsAfterTheRest) {
    audioController->Play(Voice(4.0f));
    // One frame short of a second, because Progress adds a frame's time before its first wait. A
    // quarter of four seconds then leaves the fills at 0.75 and 0.25.
    Run(1.0 - engine::Engine::FrameSeconds);
    audioController->Pause();
    EXPECT_TRUE(audioController->IsPause());
    EXPECT_NEAR(Fill("FillDown")->FillAmount(), 0.75f, 0.005f);
    EXPECT_NEAR(Fill("FillUp")->FillAmount(), 0.25f, 0.005f);
    // Longer than the whole clip, so a count that ran on during the hold would show.
    Run(10.0);
    EXPECT_NEAR(Fill("FillDown")->FillAmount(), 0.75f, 0.005f);
    EXPECT_NEAR(Fill("FillUp")->FillAmount(), 0.25f, 0.005f);
    EXPECT_EQ(Ended(), 0u);

    audioController->Replay();
    EXPECT_FALSE(audioController->IsPause());
    // Three seconds of clip remain, plus the 0.2 s delay.
    EXPECT_NEAR(SecondsToEnd(10.0), 3.2, 0.05);
    EXPECT_EQ(Ended(), 1u);
    // After the clip the fills are back and the sampler is idle.
    EXPECT_FLOAT_EQ(Fill("FillDown")->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(Fill("FillUp")->FillAmount(), 0.0f);
    EXPECT_FALSE(audioController->Sampler()->IsPlaying());
}

TEST_F(AudioControllerTest, StoppingDuringTheLastWaitSendsNoEndOfClip) {
    audioController->Play(Voice(1.0f));
    // Falls between the clip's end at 1.0 s and the event due at 1.2 s.
    Run(1.1);
    ASSERT_EQ(Ended(), 0u);
    audioController->Stop();
    Run(2.0);
    EXPECT_EQ(Ended(), 0u);
}

// Nothing to play counts as a clip of no length: the answer stage still follows.
TEST_F(AudioControllerTest, AClipOfNoLengthOrNoClipEndsAtOnceAndIsAnnouncedAFifthOfASecondLater) {
    struct Case {
        const char* what;
        std::function<SoundSO*()> sound;
        bool warned;
    };
    const Case cases[] = {
        {"a clip of no length", [this] { return Voice(0.0f); }, false},
        {"an asset without entries", [] { return engine::DataAsset::CreateAsset<SoundSO>("empty"); }, true},
        {"no asset", [] { return static_cast<SoundSO*>(nullptr); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Events and log are emptied so that each case counts only its own.
        events.clear();
        Logged().Clear();
        audioController->Play(c.sound());
        // The two checks, at 0.15 s and 0.25 s, enclose the 0.2 s delay.
        Run(0.15);
        EXPECT_EQ(Ended(), 0u);
        Run(0.1);
        EXPECT_EQ(Ended(), 1u);
        EXPECT_EQ(Logged().ContainsSubstring(engine::LogLevel::Warning, "has no voice clip to play"), c.warned);
    }
}

TEST_F(AudioControllerTest, AResumeUndoesOnlyAPauseThatHeldTheClip) {
    // With nothing playing, Pause sets no hold, so Replay has nothing to release.
    audioController->Pause();
    EXPECT_FALSE(audioController->IsPause());
    audioController->Replay();
    EXPECT_FALSE(audioController->Sampler()->IsPlaying());

    // A clip stopped while held is not started again by a later resume.
    audioController->Play(Voice(3.0f));
    audioController->Pause();
    audioController->Stop();
    audioController->Replay();
    EXPECT_FALSE(audioController->Sampler()->IsPlaying());
    Run(5.0);
    EXPECT_EQ(Ended(), 0u);
}

TEST_F(AudioControllerTest, AClipThatRunsOutBeforeTheSlowedCountStillEnds) {
    // Sources keep real time; at half speed the clip is over before the game-time count is.
    engine::Time::SetScale(0.5f);
    audioController->Play(Voice(1.0f));
    // Two real seconds are one game second, so the count is just ending; the delay takes another
    // 0.4 real seconds, within the next run.
    Run(2.0);
    EXPECT_FALSE(audioController->Sampler()->IsPlaying());
    Run(1.0);
    EXPECT_EQ(Ended(), 1u);
}

TEST_F(AudioControllerTest, ANewPlayReplacesTheClipAndItsProgress) {
    audioController->Play(Voice(1.0f));
    Run(0.5);
    audioController->Play(Voice(2.0f));
    // Measured from the second play: 2.0 s plus 0.2 s. The first clip's progress, if still alive,
    // would have announced its end after about 0.7 s.
    EXPECT_NEAR(SecondsToEnd(5.0), 2.2, 0.05);
    // Leaves time for a second, unwanted event to show up.
    Run(2.0);
    EXPECT_EQ(Ended(), 1u);
}

}  // namespace

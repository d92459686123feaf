/*
 * Drives the music player through its event channels and checks which clip the audio manager's
 * music emitter is playing. The fixture creates the channels, loads the managers and then builds
 * the player from JSON, so the whole path from event to emitter is exercised.
 */
#include "foundation/audio/MusicPlayer.h"

#include <gtest/gtest.h>

#include "foundation/audio/testkit/AudioTestScene.h"

namespace {

class MusicPlayerTest : public AudioSceneTest {
protected:
    void SetUp() override {
        AudioSceneTest::SetUp();
        // The JSON below refers to these channels by name, so they have to exist before the scene
        // is loaded.
        for (const char* name : {"SceneReady", "Reload", "End", "Start"})
            engine::DataAsset::CreateAsset<VoidEventChannelSO>(name);
        LoadManagers();
        engine::Documents::LoadScene(nlohmann::json::parse(R"({"objects": [{"name": "Music", "components": [
            {"type": "MusicPlayer", "fields": {"_playMusicOn": {"asset": "MusicAudioCueChannel"},
              "_onSceneReady": {"asset": "SceneReady"}, "_onReloadGame": {"asset": "Reload"},
              "_onEndGame": {"asset": "End"}, "_onStartGame": {"asset": "Start"},
              "_musicHome": {"asset": "Cue_MusicHome"}, "_musicInGame": {"asset": "Cue_MusicInGame"},
              "_audioConfig": {"asset": "AudioConfig_Music"}}}]}]})"),
                                     *engine::World::Get().ActiveScene(), "music");
        Frame();
    }
    void Raise(const std::string& channel) { Asset<VoidEventChannelSO>(channel)->RaiseEvent(); }
    // Gives an empty name both when there is no music emitter and when it is not playing.
    std::string Track() {
        SoundEmitter* e = manager->MusicEmitter();
        return e && e->IsPlaying() ? e->GetClip()->GetName() : "";
    }
};

TEST_F(MusicPlayerTest, HomeMusicOnSceneReadyAndTheGameTrackWhileAGameRuns) {
    Raise("SceneReady");
    EXPECT_EQ(Track(), "music_home");
    // Lets the home track get under way, so that the repeated event arrives in the middle of it.
    Run(2);
    SoundEmitter* home = manager->MusicEmitter();
    Raise("SceneReady");  // the same clip: nothing changes
    EXPECT_EQ(manager->MusicEmitter(), home);

    Raise("Start");  // stop, then the game track on the same emitter
    EXPECT_EQ(manager->MusicEmitter(), home);
    EXPECT_EQ(Track(), "music_game");
    Raise("End");
    EXPECT_EQ(Track(), "");
    Raise("SceneReady");
    EXPECT_EQ(Track(), "music_home");
    // Only home music is playing now, so the reload also sends a stop for the game key that End
    // has already used.
    Raise("Reload");
    EXPECT_EQ(Track(), "");
}

TEST_F(MusicPlayerTest, ADisabledPlayerIgnoresTheEvents) {
    // Disabling drops the subscriptions, so the event below produces no play request and no music
    // emitter comes into being.
    engine::SceneObject::Find("Music")->GetComponent<MusicPlayer>()->SetEnabled(false);
    Raise("SceneReady");
    EXPECT_EQ(manager->MusicEmitter(), nullptr);
}

}  // namespace

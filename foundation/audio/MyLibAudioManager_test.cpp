/*
 * Tests the in-house player through its public calls and through the saved switches, using the
 * manager and assets set up by InHouseAudioTest. The checks either read the play log, which keeps
 * the started clips in order, or ask an entry's source for its state. Several expected clips
 * depend on the Clicks asset taking its entries in turn, "tap" and then "tick".
 */
#include "foundation/audio/MyLibAudioManager.h"

#include <gtest/gtest.h>

#include "foundation/audio/MyLibSettingsManager.h"
#include "foundation/audio/testkit/InHouseAudioTest.h"

namespace {

using MyLib::SettingsManager;

class InHouseAudioManagerTest : public InHouseAudioTest {};

TEST_F(InHouseAudioManagerTest, PlaySoundPlaysTheFirstAssetOfTheTypeOnce) {
    player->PlaySound(EnumSoundType::SFX_Click);
    ASSERT_EQ(Played(), std::vector<std::string>{"tap"});
    EXPECT_EQ(engine::AudioSource::PlayLog()[0].kind, engine::AudioPlayRecord::Kind::OneShot);
    // The lookup by type above used up "tap", so this one by name gets "tick", and it starts the
    // source itself instead of a one-shot.
    player->PlaySound("Clicks");
    EXPECT_EQ(Played().back(), "tick");
    EXPECT_EQ(engine::AudioSource::PlayLog().back().kind, engine::AudioPlayRecord::Kind::Play);
}

TEST_F(InHouseAudioManagerTest, AssetsPassedOverInTheSearchStillAdvanceTheirChoice) {
    player->PlaySound(EnumSoundType::SFX_Win);  // Clicks is visited first and chooses "tap"
    clicks->PlaySound();
    EXPECT_EQ(Played().back(), "tick");
}

TEST_F(InHouseAudioManagerTest, WithTheSoundSwitchOffTheManagerIsSilentButAScreensOwnPlayIsNot) {
    SettingsManager::SoundState(false);
    engine::AudioSource::ClearPlayLog();
    player->PlaySound(EnumSoundType::SFX_Click);
    player->PlayOneShot("Clicks");
    player->PlaySound("Clicks");
    player->DelayPlaySound(EnumSoundType::SFX_Click, 1);
    EXPECT_TRUE(Played().empty());
    // The four refused calls never reached the search, so Clicks is still at its first entry.
    clicks->PlaySound();
    EXPECT_EQ(Played(), std::vector<std::string>{"tap"});
}

TEST_F(InHouseAudioManagerTest, TheSoundSwitchStopsEverySoundOrPlaysTheClick) {
    // Starting the sources directly leaves the sequence of Clicks untouched, which is why the
    // click at the end is "tap".
    clicks->Sounds[0].AudioSource->Play();
    chimes->Sounds[1].AudioSource->Play();
    SettingsManager::SoundState(false);
    EXPECT_FALSE(clicks->Sounds[0].AudioSource->IsPlaying());
    EXPECT_FALSE(chimes->Sounds[1].AudioSource->IsPlaying());
    engine::AudioSource::ClearPlayLog();
    SettingsManager::SoundState(true);
    EXPECT_EQ(Played(), std::vector<std::string>{"tap"});
}

TEST_F(InHouseAudioManagerTest, TheMusicSwitchStopsEveryTrackOrPlaysTheHomeMusic) {
    player->PlayMusic(EnumMusicType::SFX_Ingame);
    EXPECT_TRUE(battle->Sounds[0].AudioSource->IsPlaying());
    SettingsManager::MusicState(false);
    EXPECT_FALSE(battle->Sounds[0].AudioSource->IsPlaying());
    // Refused while the switch is off, so home music stays silent until the switch itself starts
    // it.
    player->PlayMusic(EnumMusicType::SFX_BG);
    EXPECT_FALSE(home->Sounds[0].AudioSource->IsPlaying());

    SettingsManager::MusicState(true);
    EXPECT_TRUE(home->Sounds[0].AudioSource->IsPlaying());
    EXPECT_FALSE(battle->Sounds[0].AudioSource->IsPlaying());
    player->PlayMusic("Battle");  // one track at a time
    EXPECT_FALSE(home->Sounds[0].AudioSource->IsPlaying());
    EXPECT_TRUE(battle->Sounds[0].AudioSource->IsPlaying());
}

TEST_F(InHouseAudioManagerTest, ADelayedPlayWaitsForTheLastDelayToRunOut) {
    player->DelayPlaySound(EnumSoundType::SFX_Click, 0.5f);
    player->DelayPlaySound(EnumSoundType::SFX_Click, 0.5f);
    EXPECT_EQ(Played().size(), 1u);
    // A little more than the 0.5 countdown, so it has run out when the third call comes.
    Run(0.55f);
    player->DelayPlaySound(EnumSoundType::SFX_Click, 0.5f);
    EXPECT_EQ(Played().size(), 2u);
}

TEST_F(InHouseAudioManagerTest, PauseAndStopByTypeOrNameReachTheMatchingAssets) {
    clicks->Sounds[0].AudioSource->Play();
    // Pausing by type and resuming by name work on the same asset, since both searches find Clicks
    // first.
    player->PauseSound(EnumSoundType::SFX_Click);
    EXPECT_TRUE(clicks->Sounds[0].AudioSource->IsPaused());
    player->UnPauseSound("Clicks");
    EXPECT_TRUE(clicks->Sounds[0].AudioSource->IsPlaying());
    player->StopSound("Clicks");
    EXPECT_FALSE(clicks->Sounds[0].AudioSource->IsPlaying());
    // A type without an asset returns before the check for entries, so it does not log the warning
    // that an empty asset would.
    player->PlaySound(EnumSoundType::SFX_Done);  // no asset of that type: nothing happens
    player->StopSound(EnumSoundType::SFX_Done);
    EXPECT_EQ(Logged().Count(engine::LogLevel::Warning), 0);
}

TEST_F(InHouseAudioManagerTest, ADuplicateManagerGoesAwayWithoutMakingSources) {
    engine::Documents::LoadScene(nlohmann::json::parse(R"({"objects": [{"name": "Audio2", "components": [
        {"type": "MyLib.AudioManager", "fields": {"_sounds": [{"asset": "Clicks"}]}}]}]})"),
                                 *engine::World::Get().ActiveScene(), "again");
    EXPECT_EQ(MyLib::AudioManager::Instance(), player);
    // Had the duplicate made sources, this entry's source would now sit under Audio2 instead of
    // the first manager.
    EXPECT_EQ(clicks->Sounds[0].AudioSource->Owner()->GetTransform()->Parent(), player->GetTransform());
}

}  // namespace

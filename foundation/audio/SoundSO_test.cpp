/*
 * Checks how a sound asset picks an entry, drives that entry's audio source and reports what it
 * cannot play. The fixture supplies the assets and the player that gives their entries sources;
 * the tests act on an asset and then read the play log, the current index, the sources or the
 * logged warnings. Random choices are fixed by putting a scripted source behind engine::Random
 * first.
 */
#include "foundation/audio/SoundSO.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Random.h"
#include "foundation/audio/testkit/InHouseAudioTest.h"
#include "foundation/core/testkit/ScriptedRandom.h"

namespace {

using engine::LogLevel;

class SoundSOTest : public InHouseAudioTest {};

// Four plays of three entries choose 0, 1, 2 and 0 again. The current index names the entry just
// played, while the sequence counter already stands at 1.
TEST_F(SoundSOTest, ASequentialAssetPlaysItsEntriesInOrderAndWraps) {
    for (int i = 0; i < 4; ++i) clicks->PlaySound();
    EXPECT_EQ(Played(), (std::vector<std::string>{"tap", "tick", "tock", "tap"}));
    EXPECT_EQ(clicks->CurrentIndex(), 0);
    EXPECT_EQ(clicks->GetNumSeq(), 1);
}

TEST_F(SoundSOTest, EachEntryHasItsOwnSourceWithTheEntrysSettings) {
    ASSERT_EQ(clicks->Sounds.size(), 3u);
    engine::AudioSource* first = clicks->Sounds[0].AudioSource.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, clicks->Sounds[1].AudioSource.Get());
    EXPECT_EQ(first->Owner()->GetName(), "Clicks");
    EXPECT_EQ(first->Clip()->GetName(), "tap");
    EXPECT_FLOAT_EQ(first->Volume(), 0.8f);
    EXPECT_TRUE(home->Sounds[0].AudioSource->Loop());
    EXPECT_EQ(first->Output(), nullptr);  // the in-house sources bypass the mixer
}

TEST_F(SoundSOTest, MuteSilencesOnlyTheEntryChosenLast) {
    // The script makes the random choice land on entry 2, so it is known which source Mute must
    // touch. Unmuting has to bring back the entry's own 0.8, not full volume.
    engine::Random::SetSource(std::make_shared<ScriptedRandom>(std::vector<int>{2}));
    chimes->PlaySound();
    ASSERT_EQ(chimes->CurrentIndex(), 2);
    chimes->Mute(true);
    EXPECT_EQ(chimes->Sounds[2].AudioSource->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(chimes->Sounds[0].AudioSource->Volume(), 0.8f);
    EXPECT_FLOAT_EQ(chimes->Sounds[1].AudioSource->Volume(), 0.8f);
    chimes->Mute(false);
    EXPECT_FLOAT_EQ(chimes->Sounds[2].AudioSource->Volume(), 0.8f);
}

TEST_F(SoundSOTest, PlayTypesChooseTheirEntry) {
    struct Case {
        EnumPlayType type;
        int expected;
    };
    // The scripted 1 differs from the 0 the other two types expect, so a mix-up of the branches
    // shows.
    engine::Random::SetSource(std::make_shared<ScriptedRandom>(std::vector<int>{1}));
    for (Case c : {Case{EnumPlayType::Only, 0}, Case{EnumPlayType::Random, 1}, Case{EnumPlayType::Sequentially, 0}}) {
        auto asset = engine::DataAsset::Make<SoundSO>();
        asset->PlayType = c.type;
        asset->Sounds.resize(3);
        EXPECT_EQ(asset->GetSound(), &asset->Sounds[static_cast<std::size_t>(c.expected)]);
        EXPECT_EQ(asset->CurrentIndex(), c.expected);
    }
}

TEST_F(SoundSOTest, PlayTypeNoneTakesTheFirstAndKeepsTheCurrentIndex) {
    clicks->PlaySound();
    clicks->PlaySound();  // current index 1
    clicks->PlayType = EnumPlayType::None;
    // Two plays left the index at 1; if None stored its choice, the index would fall back to 0.
    EXPECT_EQ(clicks->GetSound(), &clicks->Sounds[0]);
    EXPECT_EQ(clicks->CurrentIndex(), 1);
}

TEST_F(SoundSOTest, AnAssetWithoutEntriesWarnsAndPlaysNothing) {
    EXPECT_EQ(silent->GetSound(), nullptr);
    silent->PlaySound();
    silent->PlayOneShot();
    silent->Mute(true);
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(Logged().Texts(LogLevel::Warning),
              std::vector<std::string>(3, "The sound asset Silent has no entries; nothing is played."));
}

TEST_F(SoundSOTest, AnAssetNoPlayerRegisteredWarnsInsteadOfPlaying) {
    auto* loose = engine::DataAsset::CreateAsset<SoundSO>("Loose");
    // The entry exists, but the player's lists do not name this asset, so the entry has no source
    // and a different warning is due.
    loose->Sounds.resize(1);
    loose->PlaySound();
    EXPECT_EQ(Logged().Texts(LogLevel::Warning),
              std::vector<std::string>{"The sound asset Loose has no audio source; it is not listed in MyLib.AudioManager."});
}

TEST_F(SoundSOTest, PauseStopAndOneShotActOnTheSources) {
    home->Sounds[0].AudioSource->Play();
    home->Pause();
    EXPECT_TRUE(home->Sounds[0].AudioSource->IsPaused());
    home->UnPause();
    EXPECT_TRUE(home->Sounds[0].AudioSource->IsPlaying());
    home->Stop();
    EXPECT_FALSE(home->Sounds[0].AudioSource->IsPlaying());

    clicks->PlayOneShot();
    clicks->PlayOneShot();
    EXPECT_EQ(engine::AudioSource::PlayLog().back().kind, engine::AudioPlayRecord::Kind::OneShot);
    // "theme" stands twice for one Play call because resuming is logged as a play too; the
    // one-shots step through the sequence as PlaySound does.
    EXPECT_EQ(Played(), (std::vector<std::string>{"theme", "theme", "tap", "tick"}));
}

TEST_F(SoundSOTest, RenamingNamesTheAssetAfterItsType) {
    // The new name is SFX_ plus the name of the type, hence the doubled prefix for SFX_Click.
    // Without a type the asset's own name follows the prefix.
    clicks->RenameSO();
    EXPECT_EQ(clicks->GetName(), "SFX_SFX_Click");
    auto untyped = engine::DataAsset::Make<SoundSO>();
    untyped->SetName("Whoosh");
    untyped->RenameSO();
    EXPECT_EQ(untyped->GetName(), "SFX_Whoosh");
    battle->RenameSO();
    EXPECT_EQ(battle->GetName(), "SFX_Ingame");
}

}  // namespace

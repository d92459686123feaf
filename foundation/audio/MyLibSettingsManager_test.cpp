/*
 * Exercises the in-house sound, music and vibration switches through their static accessors, the
 * preference store beneath them and the component whose buttons flip them. A switch is written
 * with the one-argument form and read back with the empty one. The store is also read directly,
 * which pins the integer that a written switch leaves there.
 */
#include "foundation/audio/MyLibSettingsManager.h"

#include <gtest/gtest.h>

#include "engine/store/PrefStore.h"
#include "engine/testkit/EngineTest.h"

namespace {

using MyLib::SettingsManager;

class InHouseSettingsTest : public engine::EngineTest {};

TEST_F(InHouseSettingsTest, SwitchesReadTrueUntilWrittenAndAreStoredAsOneAndZero) {
    EXPECT_TRUE(SettingsManager::SoundState());
    EXPECT_TRUE(SettingsManager::MusicState());
    EXPECT_TRUE(SettingsManager::VibrationState());
    SettingsManager::SoundState(false);
    SettingsManager::VibrationState(false);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PrefStore::Current().GetInt("SoundState", -1), 0);
    EXPECT_EQ(engine::PrefStore::Current().GetInt("VibrationState", -1), 0);
    Restart();
    EXPECT_FALSE(SettingsManager::SoundState());
    EXPECT_TRUE(SettingsManager::MusicState());
    EXPECT_FALSE(SettingsManager::VibrationState());
}

TEST_F(InHouseSettingsTest, SettingASwitchRaisesItsEventAfterWriting) {
    std::vector<bool> sound, music;
    SettingsManager::SoundStateChanged += [&](bool v) {
        sound.push_back(v);
        // Reading the switch inside the handler proves that the write came before the event.
        EXPECT_EQ(SettingsManager::SoundState(), v);
    };
    SettingsManager::MusicStateChanged += [&](bool v) { music.push_back(v); };
    SettingsManager::SoundState(false);
    SettingsManager::MusicState(true);
    EXPECT_EQ(sound, std::vector<bool>{false});
    EXPECT_EQ(music, std::vector<bool>{true});
}

TEST_F(InHouseSettingsTest, TheChangeButtonsFlipTheStoredSwitch) {
    auto go = engine::SceneObject::Create("Settings");
    auto* settings = go->AddComponent<SettingsManager>();
    // Nothing is stored yet, so the first flip starts from the default true and gives false.
    settings->ChangeMusicState();
    EXPECT_FALSE(SettingsManager::MusicState());
    settings->ChangeMusicState();
    EXPECT_TRUE(SettingsManager::MusicState());
    settings->ChangeVibrationState();
    EXPECT_FALSE(SettingsManager::VibrationState());
}

}  // namespace

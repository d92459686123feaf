/*
 * Checks that haptic presets follow the switch in the save record and nothing else. The fixture
 * puts the save manager and the haptic manager on one object, and the tests read the calls
 * recorded by engine::Haptics. That record is static, so it is cleared both before and after each
 * test.
 */
#include "foundation/audio/HapticManager.h"

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/audio/MyLibSettingsManager.h"
#include "foundation/persistence/DataManager.h"

namespace {

using engine::HapticPreset;
using engine::Haptics;

class HapticManagerTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Haptics::Reset();
        auto go = engine::SceneObject::Create("Managers");
        data = go->AddComponent<DataManager>();
        haptics = go->AddComponent<HapticManager>();
    }
    void TearDown() override {
        Haptics::Reset();
        EngineTest::TearDown();
    }
    DataManager* data = nullptr;
    HapticManager* haptics = nullptr;
};

TEST_F(HapticManagerTest, PresetsPlayWhileTheSavedSwitchIsOn) {
    // Nothing has set the switch here, so this also relies on a fresh save record having haptics
    // on.
    HapticManager::I()->PlayHaptic(HapticPreset::LightImpact);
    HapticManager::I()->PlayHaptic(HapticPreset::Success);
    auto calls = Haptics::Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].preset, HapticPreset::LightImpact);
    EXPECT_EQ(calls[1].preset, HapticPreset::Success);
}

TEST_F(HapticManagerTest, WithTheSavedSwitchOffNoPresetPlays) {
    data->SaveData().IsHaptic = false;
    MyLib::SettingsManager::VibrationState(true);  // the in-house switch plays no part
    for (HapticPreset p : {HapticPreset::LightImpact, HapticPreset::Success, HapticPreset::Failure, HapticPreset::HeavyImpact})
        haptics->PlayHaptic(p);
    EXPECT_TRUE(Haptics::Calls().empty());
}

TEST_F(HapticManagerTest, WithoutASaveRecordItWarnsAndPlaysNothing) {
    // Destroyed at once, so that DataManager::I() finds no instance in the next call; the data
    // pointer must not be used after this.
    engine::Object::DestroyNow(data);
    haptics->PlayHaptic(HapticPreset::LightImpact);
    EXPECT_TRUE(Haptics::Calls().empty());
    EXPECT_EQ(Logged().Count(engine::LogLevel::Warning), 1);
}

}  // namespace

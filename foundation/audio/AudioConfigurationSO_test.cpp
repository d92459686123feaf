#include "foundation/audio/AudioConfigurationSO.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/audio/AudioConfigApplier.h"

namespace {

using engine::AudioSource;

class AudioConfigurationTest : public engine::EngineTest {};

TEST_F(AudioConfigurationTest, ANewConfigurationHasTheDesignersStartingValues) {
    auto config = engine::ScriptableObject::CreateInstance<AudioConfigurationSO>();
    EXPECT_EQ(config->Priority(), 128);
    EXPECT_EQ(config->Volume, 1.0f);
    EXPECT_EQ(config->SpatialBlend, 1.0f);
    EXPECT_EQ(config->MinDistance, 0.1f);
    EXPECT_EQ(config->MaxDistance, 50.0f);
    EXPECT_EQ(config->RolloffMode, engine::AudioRolloffMode::Logarithmic);
}

TEST_F(AudioConfigurationTest, PriorityLevelsAreTheirNumbers) {
    using L = AudioConfigurationSO::PriorityLevel;
    EXPECT_EQ(static_cast<int>(L::Low), 194);
    auto config = engine::ScriptableObject::CreateInstance<AudioConfigurationSO>();
    config->Priority(static_cast<int>(L::VeryLow));
    EXPECT_EQ(config->Priority(), 256);
}

TEST_F(AudioConfigurationTest, ApplyToSetsEverySettingOfTheSource) {
    auto* group = engine::ScriptableObject::CreateAsset<engine::AudioMixerGroup>("Effects");
    auto config = engine::ScriptableObject::CreateInstance<AudioConfigurationSO>();
    config->OutputAudioMixerGroup = group;
    config->Priority(64);
    config->Mute = true;
    config->Volume = 0.5f;
    config->Pitch = 1.5f;
    config->PanStereo = -0.25f;
    config->ReverbZoneMix = 0.75f;
    config->SpatialBlend = 0.3f;
    config->RolloffMode = engine::AudioRolloffMode::Linear;
    config->MinDistance = 2;
    config->MaxDistance = 30;
    config->Spread = 90;
    config->DopplerLevel = 2;
    config->BypassEffects = config->BypassListenerEffects = config->BypassReverbZones = true;
    config->IgnoreListenerVolume = config->IgnoreListenerPause = true;

    auto* source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
    config->ApplyTo(source);
    EXPECT_EQ(source->outputAudioMixerGroup(), group);
    EXPECT_EQ(source->priority(), 64);
    EXPECT_TRUE(source->mute());
    EXPECT_EQ(source->volume(), 0.5f);
    EXPECT_EQ(source->pitch(), 1.5f);
    EXPECT_EQ(source->panStereo(), -0.25f);
    EXPECT_EQ(source->reverbZoneMix(), 0.75f);
    EXPECT_EQ(source->spatialBlend(), 0.3f);
    EXPECT_EQ(source->rolloffMode(), engine::AudioRolloffMode::Linear);
    EXPECT_EQ(source->minDistance(), 2.0f);
    EXPECT_EQ(source->maxDistance(), 30.0f);
    EXPECT_EQ(source->spread(), 90.0f);
    EXPECT_EQ(source->dopplerLevel(), 2.0f);
    EXPECT_TRUE(source->bypassEffects() && source->bypassListenerEffects() && source->bypassReverbZones());
    EXPECT_TRUE(source->ignoreListenerVolume() && source->ignoreListenerPause());
}

TEST_F(AudioConfigurationTest, TheApplierSetsItsSourceWhenItStartsAndOnlyWithAConfiguration) {
    auto* config = engine::ScriptableObject::CreateAsset<AudioConfigurationSO>("Quiet");
    config->Volume = 0.2f;
    auto go = engine::GameObject::Create("Speaker");
    auto* source = go->AddComponent<AudioSource>();
    auto* applier = go->AddComponent<AudioConfigApplier>();
    applier->config = config;
    auto bare = engine::GameObject::Create("Bare");
    auto* bareSource = bare->AddComponent<AudioSource>();
    bare->AddComponent<AudioConfigApplier>();
    EXPECT_EQ(source->volume(), 1.0f);
    Frame();
    EXPECT_EQ(source->volume(), 0.2f);
    EXPECT_EQ(bareSource->volume(), 1.0f);
}

}  // namespace

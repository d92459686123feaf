/*
 * Checks the configuration asset alone and then on real audio sources. The first tests pin the
 * defaults and the priority numbers, the next sends a fully changed configuration through ApplyTo,
 * and the last lets the applier component do the same when a frame runs.
 */
#include "foundation/audio/AudioConfigurationSO.h"

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/audio/AudioConfigApplier.h"

namespace {

using engine::AudioSource;

class AudioConfigurationTest : public engine::EngineTest {};

// Assets that leave a field out get these values, so a changed default alters how they sound.
TEST_F(AudioConfigurationTest, ANewConfigurationHasTheDesignersStartingValues) {
    auto config = engine::DataAsset::Make<AudioConfigurationSO>();
    EXPECT_EQ(config->Priority(), 128);
    EXPECT_EQ(config->Volume, 1.0f);
    EXPECT_EQ(config->SpatialBlend, 1.0f);
    EXPECT_EQ(config->MinDistance, 0.1f);
    EXPECT_EQ(config->MaxDistance, 50.0f);
    EXPECT_EQ(config->RolloffMode, engine::DistanceFalloff::Logarithmic);
}

TEST_F(AudioConfigurationTest, PriorityLevelsAreTheirNumbers) {
    using L = AudioConfigurationSO::PriorityLevel;
    // The levels are not evenly spaced (64, 128, 194, 256), so the number is pinned here and
    // cannot be worked out from its neighbours.
    EXPECT_EQ(static_cast<int>(L::Low), 194);
    auto config = engine::DataAsset::Make<AudioConfigurationSO>();
    // Goes through the int setter and back, which shows that the largest level survives both
    // casts.
    config->Priority(static_cast<int>(L::VeryLow));
    EXPECT_EQ(config->Priority(), 256);
}

TEST_F(AudioConfigurationTest, ApplyToSetsEverySettingOfTheSource) {
    auto* group = engine::DataAsset::CreateAsset<engine::MixerGroup>("Effects");
    // Each value set below differs from the configuration's default. Volume, pitch, pan, reverb
    // mix and blend also differ from one another, so two setters swapped in ApplyTo would show.
    auto config = engine::DataAsset::Make<AudioConfigurationSO>();
    config->OutputAudioMixerGroup = group;
    config->Priority(64);
    config->Mute = true;
    config->Volume = 0.5f;
    config->Pitch = 1.5f;
    config->PanStereo = -0.25f;
    config->ReverbZoneMix = 0.75f;
    config->SpatialBlend = 0.3f;
    config->RolloffMode = engine::DistanceFalloff::Linear;
    config->MinDistance = 2;
    config->MaxDistance = 30;
    config->Spread = 90;
    config->DopplerLevel = 2;
    config->BypassEffects = config->BypassListenerEffects = config->BypassReverbZones = true;
    config->IgnoreListenerVolume = config->IgnoreListenerPause = true;

    auto* source = engine::SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    config->ApplyTo(source);
    EXPECT_EQ(source->Output(), group);
    EXPECT_EQ(source->Priority(), 64);
    EXPECT_TRUE(source->Mute());
    EXPECT_EQ(source->Volume(), 0.5f);
    EXPECT_EQ(source->Pitch(), 1.5f);
    EXPECT_EQ(source->PanStereo(), -0.25f);
    EXPECT_EQ(source->ReverbZoneMix(), 0.75f);
    EXPECT_EQ(source->SpatialBlend(), 0.3f);
    EXPECT_EQ(source->Falloff(), engine::DistanceFalloff::Linear);
    EXPECT_EQ(source->MinDistance(), 2.0f);
    EXPECT_EQ(source->MaxDistance(), 30.0f);
    EXPECT_EQ(source->Spread(), 90.0f);
    EXPECT_EQ(source->DopplerLevel(), 2.0f);
    EXPECT_TRUE(source->BypassEffects() && source->BypassListenerEffects() && source->BypassReverbZones());
    EXPECT_TRUE(source->IgnoreListenerVolume() && source->IgnoreListenerPause());
}

TEST_F(AudioConfigurationTest, TheApplierSetsItsSourceWhenItStartsAndOnlyWithAConfiguration) {
    auto* config = engine::DataAsset::CreateAsset<AudioConfigurationSO>("Quiet");
    config->Volume = 0.2f;
    auto go = engine::SceneObject::Create("Speaker");
    auto* source = go->AddComponent<AudioSource>();
    auto* applier = go->AddComponent<AudioConfigApplier>();
    // Assigning the configuration after AddComponent is early enough, because Start has not run
    // until the first frame.
    applier->config = config;
    auto bare = engine::SceneObject::Create("Bare");
    auto* bareSource = bare->AddComponent<AudioSource>();
    // This applier has no configuration, so its Apply must leave the source beside it alone.
    bare->AddComponent<AudioConfigApplier>();
    // Still the source's own volume: adding the applier and assigning its configuration apply
    // nothing yet.
    EXPECT_EQ(source->Volume(), 1.0f);
    Frame();
    EXPECT_EQ(source->Volume(), 0.2f);
    EXPECT_EQ(bareSource->Volume(), 1.0f);
}

}  // namespace

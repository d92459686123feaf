/*
 * Drives the vault on its own, with emitters built on plain scene objects. The first test fixes
 * how keys are numbered and compared and how entries leave by key or by index. The second follows
 * one entry while its emitters are taken out one after the other.
 */
#include "foundation/audio/SoundEmitterVault.h"

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"

namespace {

class SoundEmitterVaultTest : public engine::EngineTest {
protected:
    SoundEmitter* Emitter(const std::string& name) {
        auto go = engine::SceneObject::Create(name);
        // The source goes on before the emitter, which looks for one beside it in OnCreate and
        // would otherwise warn and add its own.
        go->AddComponent<engine::AudioSource>();
        return go->AddComponent<SoundEmitter>();
    }
    SoundEmitterVault vault;
};

TEST_F(SoundEmitterVaultTest, EntriesAreFoundByKeyAndRemovedByKeyOrIndex) {
    auto* cue = engine::DataAsset::CreateAsset<AudioCueSO>("Cue");
    SoundEmitter* a = Emitter("a");
    SoundEmitter* b = Emitter("b");
    AudioCueKey first = vault.Add(cue, {a, b});
    AudioCueKey second = vault.Add(cue, {b});
    EXPECT_EQ(first, AudioCueKey(0, cue));
    EXPECT_EQ(second, AudioCueKey(1, cue));
    EXPECT_EQ(vault.GetKey(cue), AudioCueKey(2, cue));  // takes a number, stores nothing
    EXPECT_EQ(vault.Count(), 2);

    std::vector<SoundEmitter*> found;
    ASSERT_TRUE(vault.Get(first, found));
    EXPECT_EQ(found, (std::vector<SoundEmitter*>{a, b}));
    // The number 0 is in use but with another cue, so both parts of a key have to match. The
    // failed lookup also empties the list filled before.
    EXPECT_FALSE(vault.Get(AudioCueKey(0, nullptr), found));
    EXPECT_TRUE(found.empty());

    EXPECT_FALSE(vault.RemoveAt(-1));
    EXPECT_TRUE(vault.Remove(first));
    EXPECT_FALSE(vault.Remove(first));
    // Removing the first entry moved the second from index 1 to 0.
    EXPECT_TRUE(vault.RemoveAt(0));
    EXPECT_EQ(vault.Count(), 0);
}

TEST_F(SoundEmitterVaultTest, AnEntryGoesWhenItsLastEmitterReturnedByItself) {
    auto* cue = engine::DataAsset::CreateAsset<AudioCueSO>("Cue");
    SoundEmitter* a = Emitter("a");
    SoundEmitter* b = Emitter("b");
    AudioCueKey key = vault.Add(cue, {a, b});
    EXPECT_TRUE(vault.RemoveEmitter(a));
    std::vector<SoundEmitter*> found;
    ASSERT_TRUE(vault.Get(key, found));
    EXPECT_EQ(found, std::vector<SoundEmitter*>{b});
    EXPECT_TRUE(vault.RemoveEmitter(b));
    EXPECT_FALSE(vault.Get(key, found));
    EXPECT_FALSE(vault.RemoveEmitter(b));
}

}  // namespace

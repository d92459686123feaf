/*
 * Checks how a question is named after its voice and how that name then forms the key under which
 * its unlocking is stored. Questions are loaded from small JSON documents that refer to a voice
 * asset set up before each test.
 */
#include "games/quiz/UIItemQuestSO.h"

#include <gtest/gtest.h>

#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/persistence/PrefManager.h"

namespace {

using nlohmann::json;

class UIItemQuestSOTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The asset is called VoiceAsset but its _name field is Voice_07, so the tests show which
        // of the two ends up in the question's name.
        engine::Documents::LoadAssets({{"s", json{{"type", "SoundSO"}, {"name", "VoiceAsset"}, {"fields", {{"_name", "Voice_07"}}}}}});
    }
    static UIItemQuestSO* Load(const std::string& asset, const json& fields) {
        engine::Documents::LoadAssets({{asset, json{{"type", "UIItemQuestSO"}, {"name", asset}, {"fields", fields}}}});
        // The cast gives null if the asset is not found or has another type.
        return dynamic_cast<UIItemQuestSO*>(engine::World::Get().FindAsset(asset));
    }
};

TEST_F(UIItemQuestSOTest, RenamingTakesTheVoicesNameAndKeepsTheOwnNameWithoutAVoice) {
    UIItemQuestSO* voiced = Load("Voiced", {{"_name", "Old"}, {"_soundSO", {{"asset", "VoiceAsset"}}}});
    voiced->RenameSO();
    EXPECT_EQ(voiced->Name(), "UIItemQuest_Voice_07");

    // Built directly rather than loaded, so it has neither a voice nor a name, and renaming must
    // leave the name empty.
    UIItemQuestSO silent;
    silent.RenameSO();
    EXPECT_EQ(silent.Name(), "");
    UIItemQuestSO* unvoiced = Load("Unvoiced", {{"_name", "Kept"}});
    unvoiced->RenameSO();
    EXPECT_EQ(unvoiced->Name(), "Kept");
}

TEST_F(UIItemQuestSOTest, UnlockingIsStoredUnderTheKindAndNameUnlessTheDesignersUnlockedIt) {
    UIItemQuestSO* quest = Load("Locked", {{"_name", "Old"}, {"_soundSO", {{"asset", "VoiceAsset"}}}});
    // Renamed before the unlock because the key is made of type and name: "UIItemQuestSO", an
    // underscore, then "UIItemQuest_Voice_07".
    quest->RenameSO();
    EXPECT_EQ(quest->Type(), "UIItemQuestSO");
    EXPECT_FALSE(quest->IsUnlocked());
    quest->IsUnlocked(true);
    EXPECT_TRUE(PrefManager::GetBool("UIItemQuestSO_UIItemQuest_Voice_07", false));
    EXPECT_TRUE(quest->IsUnlocked());

    UIItemQuestSO* open = Load("Open", {{"_name", "Open"}, {"_isUnlocked", true}});
    // A question unlocked in its own data stays open even when it is set to locked.
    open->IsUnlocked(false);
    EXPECT_TRUE(open->IsUnlocked());
}

}  // namespace

/*
 * Checks the level order and the repair of stored indices against a controller holding three
 * generated levels. Each test drives the controller through GetLevel and UpdateLevelData, then
 * compares the level's place in the group and the raw preference values with a table or a fixed
 * result.
 */
#include "games/quiz/LevelController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/DataAsset.h"
#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/persistence/PrefManager.h"

namespace {

class LevelControllerTest : public engine::EngineTest {
protected:
    // The base SetUp runs before any asset or scene object is created. The levels take indices 0
    // to 2, which every expected number below relies on.
    void SetUp() override {
        EngineTest::SetUp();
        std::vector<engine::Ref<LevelSO>> levels;
        for (int i = 0; i < 3; ++i) levels.emplace_back(engine::DataAsset::CreateAsset<LevelSO>("Level_" + std::to_string(i)));
        _holder = engine::SceneObject::Create("LevelController");
        controller = _holder->AddComponent<LevelController>();
        controller->SetLevelSOGroup(levels);
    }
    // Turns the returned level back into its index by comparing pointers. A level that is not in
    // the group gives -1. The call goes through GetLevel, so it can also repair the stored keys.
    int Played() {
        LevelSO* level = controller->GetLevel();
        const auto& group = controller->LevelSOGroup();
        for (std::size_t i = 0; i < group.size(); ++i)
            if (group[i].Get() == level) return static_cast<int>(i);
        return -1;
    }
    // The default of -100 is no value the controller writes, so it tells a key that was never
    // stored from one stored as 0.
    static int Stored(const char* key) { return PrefManager::GetInt(key, -100); }

    LevelController* controller = nullptr;

private:
    engine::Ref<engine::SceneObject> _holder;
};

// With three levels: the first pass counts "Level" up to 3, then "LevelTmp" (0 until first
// stored) cycles for ever.
TEST_F(LevelControllerTest, LevelsArePlayedOnceInOrderAndThenCycleForEver) {
    struct Step {
        int played;
        int level;     // -100: never stored
        int levelTmp;
    };
    // The entry at position n is the state after n completions. The third completion only raises
    // "Level" from 2 to 3; "LevelTmp" stays unstored and reads as 0, so level 0 follows. The sixth
    // takes "LevelTmp" from 2 back to 0.
    const Step after[] = {{0, -100, -100}, {1, 1, -100}, {2, 2, -100}, {0, 3, -100}, {1, 3, 1},
                          {2, 3, 2},    {0, 3, 0},    {1, 3, 1}};
    for (std::size_t completions = 0; completions < std::size(after); ++completions) {
        SCOPED_TRACE("after " + std::to_string(completions) + " completions");
        const Step& s = after[completions];
        // The raw keys are compared before Played, because GetLevel may write to them.
        EXPECT_EQ(Stored(LevelController::kLevelKey), s.level);
        EXPECT_EQ(Stored(LevelController::kLevelTmpKey), s.levelTmp);
        EXPECT_EQ(Played(), s.played);
        controller->UpdateLevelData();
    }
}

TEST_F(LevelControllerTest, TheLevelReachedSurvivesARestart) {
    controller->UpdateLevelData();
    controller->UpdateLevelData();
    Restart();
    // Two completions store "Level" as 2, which is the last index of the first pass.
    EXPECT_EQ(Played(), 2);
}

// A stored index that points at no level plays level 0 and is stored as 0.
TEST_F(LevelControllerTest, StoredIndicesOutsideTheLevelsPlayTheFirstLevelAndAreStoredAsZero) {
    struct Case {
        int level;
        int levelTmp;
        int storedLevel;
        int storedLevelTmp;
        int afterCompletion;  // the level played next
    };
    const Case cases[] = {
        {-1, 0, 0, 0, 1},     // a negative "Level"
        {-7, 2, 0, 2, 1},
        {3, 3, 3, 0, 1},      // "LevelTmp" one past the last level
        {5, -2, 5, 0, 1},     // a negative "LevelTmp"
        {3, 40, 3, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("Level " + std::to_string(c.level) + ", LevelTmp " + std::to_string(c.levelTmp));
        PrefManager::SetInt(LevelController::kLevelKey, c.level);
        PrefManager::SetInt(LevelController::kLevelTmpKey, c.levelTmp);
        // Played comes before the key checks here, since it is the read inside GetLevel that puts
        // a bad index back to 0. In the -7 case "LevelTmp" keeps its 2, because it is not read
        // while "Level" is below the count.
        EXPECT_EQ(Played(), 0);
        EXPECT_EQ(Stored(LevelController::kLevelKey), c.storedLevel);
        EXPECT_EQ(Stored(LevelController::kLevelTmpKey), c.storedLevelTmp);
        controller->UpdateLevelData();
        EXPECT_EQ(Played(), c.afterCompletion);
    }
}

TEST_F(LevelControllerTest, WithoutLevelsThereIsNothingToPlay) {
    controller->SetLevelSOGroup({});
    EXPECT_EQ(controller->GetLevel(), nullptr);
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning, "LevelController: no levels are set"));
}

}  // namespace

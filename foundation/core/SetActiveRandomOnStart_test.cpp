/*
 * Runs the two random pickers, one for objects and one for sprites, against a scripted random
 * source, so that each draw has a known answer and its bounds can be checked. The fixture installs
 * the source, then a Build method loads a small scene and runs one frame, in which the picker
 * starts. The tests then read the scene, the recorded draws and the log. The empty-list case is
 * written once and run for both pickers.
 */
#include "foundation/core/SetActiveRandomOnStart.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/object/Find.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/core/RandomSpriteOnStart.h"
#include "foundation/core/testkit/SceneDocument.h"
#include "foundation/core/testkit/ScriptedRandom.h"

namespace {

using nlohmann::json;

// The two members that pick one entry of a designer list at random when they start.
class RandomPickTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Documents::LoadAssets({{"Leaf", {{"type", "engine.ui.Sprite"}, {"name", "Leaf"}}},
                                       {"Stone", {{"type", "engine.ui.Sprite"}, {"name", "Stone"}}}});
        // The first draw answers 2, which is the third entry, C, in a list of three objects.
        random = std::make_shared<ScriptedRandom>(std::vector<int>{2, 1});
        engine::Random::SetSource(random);
    }
    void BuildObjects(json list) {
        // The three candidates begin inactive, so an active one afterwards can only be the
        // picker's doing.
        scenedoc::Load(json::array({{{"name", "A"}, {"id", 1}, {"active", false}},
                                    {{"name", "B"}, {"id", 2}, {"active", false}},
                                    {{"name", "C"}, {"id", 3}, {"active", false}},
                                    {{"name", "Picker"},
                                     {"components", json::array({{{"type", "SetActiveRandomOnStart"},
                                                                  {"fields", {{"_gameObjects", list}}}}})}}}));
        Frame();
    }
    void BuildSprites(json list) {
        scenedoc::Load(json::array({{{"name", "Ground"},
                                     {"components", json::array({{{"type", "engine.SpriteDrawer"}},
                                                                 {{"type", "RandomSpriteOnStart"},
                                                                  {"fields", {{"_sprites", list}}}}})}}}));
        Frame();
    }
    static std::string ActiveNames() {
        std::string out;
        // Passing true takes in inactive objects too, so the active flag is tested here. The
        // length check keeps out "Picker", which is active itself; the candidates have one-letter
        // names.
        for (auto* t : engine::FindAll<engine::Transform>(true))
            if (t->GetName().size() == 1 && t->Owner()->IsActiveSelf()) out += t->GetName();
        return out;
    }
    std::shared_ptr<ScriptedRandom> random;
};

TEST_F(RandomPickTest, ActivatesTheOneObjectDrawnAmongAllOfThem) {
    BuildObjects(json::array({scenedoc::RefTo(1), scenedoc::RefTo(2), scenedoc::RefTo(3)}));
    EXPECT_EQ(ActiveNames(), "C");
    EXPECT_EQ(random->draws, (std::vector<std::pair<int, int>>{{0, 3}}));
}

TEST_F(RandomPickTest, ShowsTheSpriteDrawnAmongAllOfThem) {
    // The source from SetUp would answer 2 first, which is past the end of a list of two sprites,
    // so this test installs one that answers 1, the index of "Stone".
    random = std::make_shared<ScriptedRandom>(std::vector<int>{1});
    engine::Random::SetSource(random);
    BuildSprites(json::array({scenedoc::AssetNamed("Leaf"), scenedoc::AssetNamed("Stone")}));
    EXPECT_EQ(engine::FindFirst<engine::SpriteDrawer>()->GetSprite()->GetName(), "Stone");
    // The draw must span the full list: bounds 0 and 2 for two sprites.
    EXPECT_EQ(random->draws, (std::vector<std::pair<int, int>>{{0, 2}}));
}

struct EmptyCase {
    bool objects;
    const char* warning;
};
void PrintTo(const EmptyCase& c, std::ostream* os) { *os << (c.objects ? "objects" : "sprites"); }

class RandomPickEmptyTest : public RandomPickTest, public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(RandomPickEmptyTest, AnEmptyListWarnsAndPicksNothing) {
    if (GetParam().objects)
        BuildObjects(json::array());
    else
        BuildSprites(json::array());
    // No draw is made at all, so an empty list does not use up a random number.
    EXPECT_TRUE(random->draws.empty());
    // Comparing the full list of warnings also fails on a second, unexpected one.
    EXPECT_EQ(Logged().Texts(engine::LogLevel::Warning), std::vector<std::string>{GetParam().warning});
    // In the sprite case this holds trivially, since "Ground" is longer than one letter.
    EXPECT_EQ(ActiveNames(), "");
}

INSTANTIATE_TEST_SUITE_P(Lists, RandomPickEmptyTest,
                         ::testing::Values(EmptyCase{true, "SetActiveRandomOnStart: there are no objects to pick from"},
                                           EmptyCase{false, "RandomSpriteOnStart: there are no sprites to pick from"}));

}  // namespace

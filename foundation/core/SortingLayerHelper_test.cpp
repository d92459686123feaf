/*
 * Builds a small scene from a document and checks which drawers the helper reaches and what it
 * logs.
 */
#include "foundation/core/SortingLayerHelper.h"

#include <gtest/gtest.h>

#include "engine/object/Find.h"
#include "engine/testkit/EngineTest.h"
#include "engine/world/SpriteDrawer.h"
#include "foundation/core/testkit/SceneDocument.h"

namespace {

using nlohmann::json;

// One object that carries a sprite drawer, as a document node; children can be added to it
// afterwards.
json Drawn(const char* name) { return {{"name", name}, {"components", json::array({{{"type", "engine.SpriteDrawer"}}})}}; }

class SortingLayerHelperTest : public engine::EngineTest {};

// Tree is a child of the helper's object and Leaf and Trunk are grandchildren, so the search has
// to go deeper than one level. Elsewhere is a second root and must keep its layer.
TEST_F(SortingLayerHelperTest, SetsAndLogsTheLayerOfEveryDrawerUnderItsObject) {
    json tree = Drawn("Tree");
    tree["children"] = json::array({Drawn("Leaf"), Drawn("Trunk")});
    scenedoc::Load(json::array({{{"name", "Scenery"},
                                 {"components", json::array({{{"type", "SortingLayerHelper"},
                                                              {"fields", {{"_sortingLayerName", "Back"}}}}})},
                                 {"children", json::array({tree})}},
                                Drawn("Elsewhere")}));
    auto* helper = engine::FindFirst<SortingLayerHelper>();
    helper->SetLayer();
    for (auto* drawer : engine::FindAll<engine::SpriteDrawer>())
        EXPECT_EQ(drawer->SortingLayerName(), drawer->GetName() == "Elsewhere" ? "Default" : "Back") << drawer->GetName();
    // Leaves only GetLayer's own lines to compare below.
    Logged().Clear();
    helper->GetLayer();
    EXPECT_EQ(Logged().Texts(engine::LogLevel::Info), (std::vector<std::string>{"Back", "Back", "Back"}));
}

}  // namespace

/*
 * Builds a text, an icon and the script that links them from one JSON scene, then checks where the
 * icon lands after each change of text.
 */
#include "foundation/core/AlignIconByText.h"

#include <gtest/gtest.h>

#include "engine/object/Find.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/core/testkit/SceneDocument.h"

namespace {

using nlohmann::json;

class AlignIconByTextTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Ids 2 and 3 are what the script's two references point at. The coin's y of 4 and z of 1
        // are there to show that they survive the move.
        scenedoc::Load(json::array(
            {{{"name", "Price"}, {"rect", true}, {"components", json::array({{{"type", "engine.ui.Text"}, {"id", 2}}})}},
             {{"name", "Coin"}, {"transform", {{"id", 3}, {"localPosition", {0, 4, 1}}}}},
             {{"name", "Row"},
              {"components", json::array({{{"type", "AlignIconByText"},
                                           {"fields", {{"_tmp", scenedoc::RefTo(2)},
                                                       {"_icon", scenedoc::RefTo(3)},
                                                       {"_offsetStart", 10},
                                                       {"_spaceOneText", 2.5}}}}})}}}));
        align = engine::FindFirst<AlignIconByText>();
        text = engine::FindFirst<engine::ui::Text>();
        for (auto* t : engine::FindAll<engine::Transform>())
            if (t->GetName() == "Coin") coin = t;
    }
    AlignIconByText* align = nullptr;
    engine::ui::Text* text = nullptr;
    engine::Transform* coin = nullptr;
};

TEST_F(AlignIconByTextTest, PutsTheIconOneSpacePerCharacterAfterTheStart) {
    align->SetText("1200");
    EXPECT_EQ(text->GetText(), "1200");
    EXPECT_EQ(coin->LocalPosition(), (engine::Vector3{20, 4, 1}));
    align->SetText("ñé");  // characters, not bytes
    // Two characters give 10 + 2 * 2.5 = 15, while their four UTF-8 bytes would give 20.
    EXPECT_EQ(coin->LocalPosition(), (engine::Vector3{15, 4, 1}));
    // Written past the script, so the icon stays put until Test reads the text: 10 + 3 * 2.5 =
    // 17.5.
    text->SetText("abc");
    align->Test();
    EXPECT_EQ(coin->LocalPosition(), (engine::Vector3{17.5f, 4, 1}));
}

}  // namespace

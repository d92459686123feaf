/*
 * Checks the table of backgrounds and the warnings logged while it is built. Make loads two
 * sprites and a scene with the given list, then runs one frame, so a test receives the component
 * with its table ready.
 */
#include "foundation/ui/MyLibBackgroundChange.h"

#include <gtest/gtest.h>

#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace {

using nlohmann::json;

class BackgroundChangeTest : public engine::EngineTest {
protected:
    MyLib::BackgroundChange* Make(json backgrounds) {
        // The sprites are loaded ahead of the scene, whose backgrounds refer to them by the names
        // Beach and City.
        engine::Documents::LoadAssets({{"a", {{"type", "engine.ui.Sprite"}, {"name", "Beach"}}},
                                       {"b", {{"type", "engine.ui.Sprite"}, {"name", "City"}}}});
        json scene = {{"objects", json::array({{{"name", "Backgrounds"}, {"components", json::array({
            {{"type", "MyLib.BackgroundChange"}, {"fields", {{"_backgrounds", std::move(backgrounds)}}}}})}}})}};
        engine::Documents::LoadScene(scene, *engine::World::Get().ActiveScene(), "backgrounds");
        Frame();  // the table is built when it starts
        return engine::SceneObject::Find("Backgrounds")->GetComponent<MyLib::BackgroundChange>();
    }
    static engine::DataAsset* Asset(const char* name) { return engine::World::Get().FindAsset(name); }
};

TEST_F(BackgroundChangeTest, TheTableHoldsEachNameOnceWithItsFirstPicture) {
    // Three entries give a table of two: the second "day" is refused, so City does not replace
    // Beach under that name.
    auto* change = Make(json::parse(R"([{"name": "day", "image": {"asset": "Beach"}},
        {"name": "night", "image": {"asset": "City"}}, {"name": "day", "image": {"asset": "City"}}])"));
    ASSERT_EQ(change->BackgroundDict().size(), 2u);
    EXPECT_EQ(change->BackgroundDict().at("day").Get(), Asset("Beach"));
    EXPECT_EQ(change->BackgroundDict().at("night").Get(), Asset("City"));
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning,
                                  "The background name day is listed more than once; its first picture is kept"));
    change->ChangeBackground("night");  // left to subclasses: nothing happens
}

TEST_F(BackgroundChangeTest, AnEmptyListWarns) {
    // With nothing listed, the warning is the only effect and the table stays empty.
    EXPECT_TRUE(Make(json::array())->BackgroundDict().empty());
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning, "No backgrounds are listed"));
}

}  // namespace

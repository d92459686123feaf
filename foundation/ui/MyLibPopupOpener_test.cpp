/*
 * Checks the two ways of opening a pop-up against a small scene with a canvas and an opener. The
 * template lives in packed resources, apart from the scene, so the canvas's child count shows how
 * many instances were made.
 */
#include "foundation/ui/MyLibPopupOpener.h"

#include <gtest/gtest.h>

#include "engine/object/Documents.h"
#include "engine/object/PackedResources.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace {

using nlohmann::json;

class PopupOpenerTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The template's scale of 0.5 differs from both zero and one, so a test can tell a
        // restored scale from the opener's zero or a default.
        engine::PackedResources::Add("Notice", json::parse(R"({"objects": [{"name": "Notice", "rect": true,
            "transform": {"localScale": [0.5, 0.5, 1]}, "components": [{"type": "MyLib.Popup"}]}]})"));
        engine::Documents::LoadScene(json::parse(R"({"objects": [
            {"name": "Canvas", "rect": true, "components": [{"type": "engine.ui.Canvas", "id": 1}]},
            {"name": "Opener", "components": [{"type": "MyLib.PopupOpener", "fields": {"Canvas": {"ref": 1}}}]}]})"),
                                     *engine::World::Get().ActiveScene(), "opener");
        opener = engine::SceneObject::Find("Opener")->GetComponent<MyLib::PopupOpener>();
        notice = engine::PackedResources::Load<MyLib::Popup>("Notice");
        canvas = engine::SceneObject::Find("Canvas")->GetTransform();
    }
    MyLib::PopupOpener* opener = nullptr;
    MyLib::Popup* notice = nullptr;
    engine::Transform* canvas = nullptr;
};

TEST_F(PopupOpenerTest, OpeningATemplateMakesAnInstanceUnderTheCanvasAtItsOwnScale) {
    opener->OpenPopup(notice);
    opener->OpenPopup(notice);
    // Two openings of one template give two children, because this path copies the template
    // without looking for an earlier instance.
    ASSERT_EQ(canvas->ChildCount(), 2);
    auto* made = canvas->GetChild(0)->Owner()->GetComponent<MyLib::Popup>();
    EXPECT_NE(made, notice);
    EXPECT_TRUE(made->Owner()->IsActiveInTree());
    EXPECT_EQ(made->GetTransform()->LocalScale(), engine::Vector3(0.5f, 0.5f, 1));
    EXPECT_FALSE(made->WasCreated);
}

TEST_F(PopupOpenerTest, APopupMadeByTheOpenerIsOpenedAgainItself) {
    int closed = 0;
    MyLib::Popup* first = opener->OpenPopupObj(notice, {}, [&] { ++closed; });
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, notice);
    EXPECT_TRUE(first->WasCreated);
    EXPECT_EQ(first->GetTransform()->Parent(), canvas);

    first->Close();
    // Longer than the default delay of 0.5 seconds, so the pop-up has been switched off before it
    // is opened again.
    Run(0.6);
    MyLib::Popup* again = opener->OpenPopupObj(first, {}, [&] { ++closed; });
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->Owner()->IsActiveSelf());
    EXPECT_EQ(canvas->ChildCount(), 1);
    again->Close();
    // One for each closing. Had the first callback survived its own closing, the second would have
    // run both and the count would be 3.
    EXPECT_EQ(closed, 2);
}

TEST_F(PopupOpenerTest, NothingToOpenWarns) {
    opener->OpenPopup(nullptr);
    EXPECT_EQ(opener->OpenPopupObj(nullptr, {}, {}), nullptr);
    // One warning from each of the two calls; neither gets as far as making an instance.
    EXPECT_EQ(Logged().Count(engine::LogLevel::Warning), 2);
    EXPECT_EQ(canvas->ChildCount(), 0);
}

}  // namespace

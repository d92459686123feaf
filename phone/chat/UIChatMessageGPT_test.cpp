#include "phone/chat/UIChatMessageGPT.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/device/Clipboard.h"
#include "engine/object/Documents.h"
#include "engine/testkit/EngineTest.h"
#include "engine/testkit/UITestScene.h"

namespace {

// The shipped bubble template: 760 wide, its text 40 units in from the sides at a font size
// of 40 (20 units a character).
class UIChatMessageGPTTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto doc = nlohmann::json::parse(std::ifstream(std::string(RINGLET_SOURCE_DIR) + "/assets/resources/ChatBubbleLeft.json"));
        auto* bubbleTemplate = engine::Documents::LoadTemplate(doc, "ChatBubbleLeft");
        auto* canvas = engine::ui::testing::MakeCanvas();
        bubble = engine::Documents::Instantiate(*bubbleTemplate->GetComponent<UIChatMessageGPT>(), canvas->GetTransform());
    }
    engine::Vector2 Size() const { return bubble->MessageBounds()->Size(); }

    UIChatMessageGPT* bubble = nullptr;
};

TEST_F(UIChatMessageGPTTest, BubbleSizes) {
    struct Case {
        const char* name;
        std::string text;
        int lines;
        float width;
        float height;
    } cases[] = {
        // 4 characters: 80 units of text and 5 more per character.
        {"one short line shrinks", "Hey!", 1, 80 + 5 * 4, 97.5f},
        // 34 characters: 680 + 170 is wider than the template, which stays.
        {"one long line keeps the width", std::string(34, 'a'), 1, 760, 97.5f},
        {"two lines", "first line\nsecond line", 2, 760, 160},
        {"wrapped to three", std::string(80, 'b'), 3, 760, 222.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bubble->MessageBounds()->SetSize({760, 97.5f});  // the template's size, as a new bubble has
        bubble->Init(c.text);
        EXPECT_EQ(bubble->GetNumLine(), c.lines);
        EXPECT_FLOAT_EQ(Size().x, c.width);
        EXPECT_FLOAT_EQ(Size().y, c.height);
        EXPECT_FALSE(bubble->IsNoMessage());
    }
}

TEST_F(UIChatMessageGPTTest, EmptyTextAndHiding) {
    bubble->Init("");
    EXPECT_TRUE(bubble->IsNoMessage());
    bubble->Hide();
    EXPECT_FALSE(bubble->Owner()->IsActiveSelf());
}

TEST_F(UIChatMessageGPTTest, CopyPutsTheTextOnTheClipboard) {
    bubble->Init("copy <me> & keep");
    bubble->CoppyToClipbroad_OnClick();
    EXPECT_EQ(engine::Clipboard::GetText(), "copy <me> & keep");
}

}  // namespace

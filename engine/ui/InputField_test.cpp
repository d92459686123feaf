#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "engine/testkit/EngineTest.h"
#include "engine/ui/Input.h"
#include "engine/ui/UITestScene.h"

namespace engine::ui {
namespace {

using namespace testing;

class UiInputFieldTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
        GameObject* go = MakeBox(canvas->transform(), "Question", {0, 0, 400, 60});
        go->AddComponent<Image>();
        field = go->AddComponent<InputField>();
        label = MakeText(go->transform(), "Text", {0, 0, 400, 60}, "");
        placeholder = MakeText(go->transform(), "Placeholder", {0, 0, 400, 60}, "Ask me");
        field->textComponent(label);
        field->placeholder(placeholder);
        field->onValueChanged().AddListener([this](std::string s) { changes.push_back(s); });
        field->onSubmit().AddListener([this](std::string s) { submits.push_back(s); });
        field->onEndEdit().AddListener([this](std::string s) { ends.push_back(s); });
    }
    void Focus() {
        Input::Tap(0, {200, 30});
        Frame();
        Frame();
    }
    Canvas* canvas = nullptr;
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changes, submits, ends;
};

TEST_F(UiInputFieldTest, TypingNeedsFocusAndRaisesAChangePerCharacter) {
    EXPECT_FALSE(field->SendText("no"));
    Focus();
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(field->SendText("hi!"));
    EXPECT_EQ(changes, (std::vector<std::string>{"h", "hi", "hi!"}));
    EXPECT_EQ(label->text(), "hi!");
    EXPECT_FALSE(placeholder->enabled());
    field->SendBackspace();
    EXPECT_EQ(field->text(), "hi");
}

TEST_F(UiInputFieldTest, SubmitSendsTheTextAndEndsTheEdit) {
    Focus();
    field->SendText("who are you");
    EXPECT_TRUE(field->SendSubmit());
    EXPECT_EQ(submits, (std::vector<std::string>{"who are you"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"who are you"}));
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(field->SendSubmit());  // no longer focused
}

TEST_F(UiInputFieldTest, SettingTheTextRaisesValueChangedUnlessAskedNotTo) {
    field->text("abc");
    field->text("abc");
    field->text("");
    field->SetTextWithoutNotify("quiet");
    EXPECT_EQ(changes, (std::vector<std::string>{"abc", ""}));
    EXPECT_EQ(label->text(), "quiet");
    EXPECT_FALSE(placeholder->enabled());
    field->text("");
    EXPECT_TRUE(placeholder->enabled());
}

TEST_F(UiInputFieldTest, TappingElsewhereEndsTheEdit) {
    Focus();
    field->SendText("x");
    Input::Tap(0, {800, 800});
    Frame();
    Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"x"}));
    EXPECT_TRUE(submits.empty());
}

TEST_F(UiInputFieldTest, LimitLineTypeAndReadOnly) {
    field->characterLimit(3);
    field->text("abcdef");
    EXPECT_EQ(field->text(), "abc");
    field->text("\xC3\xA9t\xC3\xA9s");  // limits count characters, not bytes
    EXPECT_EQ(field->text(), "\xC3\xA9t\xC3\xA9");
    field->characterLimit(0);
    field->text("a\nb");
    EXPECT_EQ(field->text(), "ab");

    field->lineType(LineType::MultiLineNewline);
    Focus();
    field->SendSubmit();
    EXPECT_EQ(field->text(), "ab\n");
    EXPECT_TRUE(submits.empty());

    field->readOnly(true);
    EXPECT_FALSE(field->SendText("z"));
    field->readOnly(false);
    field->interactable(false);
    EXPECT_FALSE(field->SendText("z"));
}

}  // namespace
}  // namespace engine::ui

/*
 * Drives a field on a test canvas through injected taps and direct key calls, and compares the
 * events it raised with the expected lists. The fixture records each of the three events in its
 * own vector, so the tests can check their order, content and absence. Focus comes from a real tap
 * that needs frames to run, while typing and setting text act at once.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include "engine/testkit/EngineTest.h"
#include "engine/testkit/UITestScene.h"
#include "engine/ui/Input.h"

namespace engine::ui {
namespace {

using namespace testing;

class UiInputFieldTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
        SceneObject* go = MakeBox(canvas->GetTransform(), "Question", {0, 0, 400, 60});
        go->AddComponent<Image>();
        field = go->AddComponent<InputField>();
        label = MakeText(go->GetTransform(), "Text", {0, 0, 400, 60}, "");
        placeholder = MakeText(go->GetTransform(), "Placeholder", {0, 0, 400, 60}, "Ask me");
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->OnValueChanged().AddListener([this](std::string s) { changes.push_back(s); });
        field->OnSubmit().AddListener([this](std::string s) { submits.push_back(s); });
        field->OnEndEdit().AddListener([this](std::string s) { ends.push_back(s); });
    }
    // The tap lands in the middle of the 400 × 60 box. Two frames are needed because the press is
    // applied in the first and the release in the second.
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
    // Refused for lack of focus; the change list checked below starts with "h", which shows that
    // nothing of "no" got in.
    EXPECT_FALSE(field->SendText("no"));
    Focus();
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(field->SendText("hi!"));
    EXPECT_EQ(changes, (std::vector<std::string>{"h", "hi", "hi!"}));
    EXPECT_EQ(label->GetText(), "hi!");
    EXPECT_FALSE(placeholder->Enabled());
    field->SendBackspace();
    EXPECT_EQ(field->GetText(), "hi");
}

TEST_F(UiInputFieldTest, SubmitSendsTheTextAndEndsTheEdit) {
    Focus();
    field->SendText("who are you");
    EXPECT_TRUE(field->SendSubmit());
    EXPECT_EQ(submits, (std::vector<std::string>{"who are you"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"who are you"}));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(field->SendSubmit());  // no longer focused
}

TEST_F(UiInputFieldTest, SettingTheTextRaisesValueChangedUnlessAskedNotTo) {
    field->SetText("abc");
    // The repeat equals the current text, so it adds no entry; together with the silent call, four
    // sets leave just two changes.
    field->SetText("abc");
    field->SetText("");
    field->SetTextSilently("quiet");
    EXPECT_EQ(changes, (std::vector<std::string>{"abc", ""}));
    EXPECT_EQ(label->GetText(), "quiet");
    EXPECT_FALSE(placeholder->Enabled());
    field->SetText("");
    EXPECT_TRUE(placeholder->Enabled());
}

TEST_F(UiInputFieldTest, TappingElsewhereEndsTheEdit) {
    Focus();
    field->SendText("x");
    // The point lies outside the box, so the field loses its selection and the edit ends without a
    // submit.
    Input::Tap(0, {800, 800});
    Frame();
    Frame();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"x"}));
    EXPECT_TRUE(submits.empty());
}

TEST_F(UiInputFieldTest, LimitLineTypeAndReadOnly) {
    field->SetCharacterLimit(3);
    field->SetText("abcdef");
    EXPECT_EQ(field->GetText(), "abc");
    // Four characters in six bytes; the limit of 3 keeps the first three, which take five bytes.
    field->SetText("\xC3\xA9t\xC3\xA9s");  // limits count characters, not bytes
    EXPECT_EQ(field->GetText(), "\xC3\xA9t\xC3\xA9");
    field->SetCharacterLimit(0);
    field->SetText("a\nb");
    EXPECT_EQ(field->GetText(), "ab");

    field->SetLineMode(LineMode::MultiLineNewline);
    Focus();
    // In this mode submit adds a line break and leaves the field focused, so the refusals below
    // are not caused by an ended edit.
    field->SendSubmit();
    EXPECT_EQ(field->GetText(), "ab\n");
    EXPECT_TRUE(submits.empty());

    field->SetReadOnly(true);
    EXPECT_FALSE(field->SendText("z"));
    // Lifted first, so that the next refusal tests interactability and not the read-only flag.
    field->SetReadOnly(false);
    field->SetInteractable(false);
    EXPECT_FALSE(field->SendText("z"));
}

}  // namespace
}  // namespace engine::ui

/*
 * Checks the driver on two kinds of scene: a JSON document with a home panel and a hidden chat
 * panel, and small canvases built in code, one for each refusal case. The fixture registers the
 * types, and its helpers load the document and find components by path. Messages and dumps are
 * compared word for word, so a change of wording, number format or item order in the driver shows
 * up here. Listeners count what arrives, which tells an action that was carried out from one that
 * was only reported.
 */
#include "engine/ui/UIDriver.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "engine/testkit/UITestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/UIHierarchy.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {
namespace {

using namespace testing;
using json = nlohmann::json;

// A home panel with a play button, and a chat panel that starts hidden the way panels hide:
// canvas off, group transparent and locked.
const char* kScreens = R"({"objects": [
  {"name": "Canvas", "id": 1, "rect": true, "components": [
     {"type": "engine.ui.Canvas", "id": 2}, {"type": "engine.ui.HitTester", "id": 3}],
   "children": [
     {"name": "PanelHome", "id": 10, "rect": true,
      "transform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
      "components": [{"type": "engine.ui.CanvasGroup", "id": 11},
                     {"type": "engine.ui.Image", "id": 12, "fields": {"sprite": {"asset": "home_bg"}}}],
      "children": [
        {"name": "Title", "id": 13, "rect": true,
         "transform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 100]},
         "components": [{"type": "engine.ui.Text", "id": 14, "fields": {"text": "Say \"hi\"\nto Mia", "fontSize": 40}}]},
        {"name": "Play", "id": 15, "rect": true,
         "transform": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                       "anchorOffset": [100, 100, 0], "size": [300, 100]},
         "components": [{"type": "engine.ui.Image", "id": 16, "fields": {"color": "#FF000080"}},
                        {"type": "engine.ui.Button", "id": 17}],
         "children": [
           {"name": "Label", "id": 18, "rect": true,
            "transform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
            "components": [{"type": "engine.ui.Text", "id": 19, "fields": {"text": "Play"}}]}]},
        {"name": "Timer", "id": 20, "rect": true,
         "components": [{"type": "engine.ui.Image", "id": 21, "fields": {"type": 3, "fillAmount": 0.25}}]}
      ]},
     {"name": "PanelChat", "id": 30, "rect": true,
      "transform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
      "components": [{"type": "engine.ui.Canvas", "id": 41, "enabled": false},
                     {"type": "engine.ui.CanvasGroup", "id": 31, "fields": {"alpha": 0, "interactable": false}},
                     {"type": "engine.ui.Image", "id": 32}],
      "children": [
        {"name": "Back", "id": 33, "rect": true,
         "transform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "size": [100, 100]},
         "components": [{"type": "engine.ui.Image", "id": 34}, {"type": "engine.ui.Button", "id": 35}]},
        {"name": "Question", "id": 36, "rect": true,
         "transform": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                       "anchorOffset": [0, 0, 0], "size": [0, 120]},
         "components": [{"type": "engine.ui.Image", "id": 37},
                        {"type": "engine.ui.InputField", "id": 38, "fields": {"textComponent": {"ref": 40}}}],
         "children": [
           {"name": "Text", "id": 39, "rect": true,
            "transform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
            "components": [{"type": "engine.ui.Text", "id": 40}]}]}
      ]}
   ]}
]})";

// Shared by the document tests and, through UiRefusals, by the scenes built in code. Loading the
// document is left to each test, so the refusal cases start without it.
class UiDriverTest : public EngineTest {
protected:
    // The base sets up the engine first. The types must be registered before a document that names
    // them is loaded.
    void SetUp() override {
        EngineTest::SetUp();
        UISystem::RegisterTypes();
    }
    // What a panel does to show itself.
    void ShowChat(bool interactable = true) {
        // Undoes the three things that hide the chat in kScreens: canvas off, alpha 0 and a locked
        // group. Passing false leaves it visible but locked.
        UIHierarchy::FindByPath("Canvas/PanelChat")->GetComponent<Canvas>()->SetEnabled(true);
        auto* chat = At<CanvasGroup>("Canvas/PanelChat");
        chat->SetAlpha(1);
        chat->SetInteractable(interactable);
    }
    void LoadScreens() {
        // The sprite comes first because the home panel's image refers to it by the name home_bg.
        Documents::LoadAssets({{"home_bg", json::parse(R"({"type": "engine.ui.Sprite", "name": "home_bg"})")}});
        Documents::LoadScene(json::parse(kScreens), *World::Get().ActiveScene(), "screens");
        // A logged entry means the document did not load as intended. The message is built only on
        // failure, when the list has a front entry. The assertion leaves this helper only, not the
        // test that called it.
        ASSERT_TRUE(Logged().Entries().empty()) << Logged().Entries().front().text;
    }
    template <class T>
    T* At(const std::string& path) {
        // The path must exist, as the object found is used at once. A wrong path crashes here
        // instead of failing an expectation.
        return UIHierarchy::FindByPath(path)->GetComponent<T>();
    }
    // Uses direct delivery, so its taps run the input phase without stepping a frame.
    UIDriver driver;
};

TEST_F(UiDriverTest, DumpOfASmallDocument) {
    LoadScreens();
    // The home panel has a group and an image and so gives two lines, in component order. The chat
    // is missing altogether because its canvas is off and its alpha is 0. The title's quotes and
    // line break come out escaped, and only the image with a colour of its own prints one.
    EXPECT_EQ(driver.Dump(),
              "canvas Canvas order=0\n"
              "panel Canvas/PanelHome\n"
              "image Canvas/PanelHome sprite=home_bg\n"
              "text Canvas/PanelHome/Title \"Say \\\"hi\\\"\\nto Mia\"\n"
              "image Canvas/PanelHome/Play sprite=none color=#FF000080\n"
              "button Canvas/PanelHome/Play\n"
              "text Canvas/PanelHome/Play/Label \"Play\"\n"
              "image Canvas/PanelHome/Timer sprite=none fill=0.25\n");

    // The chat shows over the home panel; its field shows what was typed.
    ShowChat();
    // The field passes its value on to the text component it refers to, so the dump below shows
    // the word twice: on the input line and on the line of its text child.
    At<InputField>("Canvas/PanelChat/Question")->SetText("hello");
    // The button tints its image when disabled: red 255 x 200/255 is 200, hex C8, and alpha 128 x
    // 0.5 is 64, hex 40.
    At<Button>("Canvas/PanelHome/Play")->SetInteractable(false);
    // Disabled: the default disabled tint (200/255 grey at half alpha) times the image's colour.
    EXPECT_EQ(driver.Dump(),
              "canvas Canvas order=0\n"
              "panel Canvas/PanelHome\n"
              "image Canvas/PanelHome sprite=home_bg\n"
              "text Canvas/PanelHome/Title \"Say \\\"hi\\\"\\nto Mia\"\n"
              "image Canvas/PanelHome/Play sprite=none color=#C8000040\n"
              "button Canvas/PanelHome/Play disabled\n"
              "text Canvas/PanelHome/Play/Label \"Play\"\n"
              "image Canvas/PanelHome/Timer sprite=none fill=0.25\n"
              "panel Canvas/PanelChat\n"
              "image Canvas/PanelChat sprite=none\n"
              "image Canvas/PanelChat/Back sprite=none\n"
              "button Canvas/PanelChat/Back\n"
              "image Canvas/PanelChat/Question sprite=none\n"
              "input Canvas/PanelChat/Question \"hello\"\n"
              "text Canvas/PanelChat/Question/Text \"hello\"\n");

    // A panel half faded shows its alpha; a sorted canvas starts a layer of its own.
    At<CanvasGroup>("Canvas/PanelChat")->SetAlpha(0.5f);
    // Order 10 puts this canvas above the first one, which has order 0, so its layer comes last in
    // the dump.
    Canvas* toast = MakeCanvas("Toast", 10, false);
    MakeText(toast->GetTransform(), "Line", {0, 0, 500, 50}, "Saved");
    std::string dump = driver.Dump();
    EXPECT_NE(dump.find("panel Canvas/PanelChat alpha=0.5\n"), std::string::npos) << dump;
    // One search text spans three lines, so it also proves that the new layer starts right after
    // the last line of the chat.
    EXPECT_NE(dump.find("text Canvas/PanelChat/Question/Text \"hello\"\ncanvas Toast order=10\ntext Toast/Line \"Saved\"\n"),
              std::string::npos)
        << dump;
}

TEST_F(UiDriverTest, TapsGoThroughDeliveryAndSayWhyTheyAreRefused) {
    LoadScreens();
    int plays = 0, backs = 0;
    // Both listeners are added while the chat is still hidden; a hidden button can be found by
    // path like any other.
    At<Button>("Canvas/PanelHome/Play")->OnClick().AddListener([&] { ++plays; });
    At<Button>("Canvas/PanelChat/Back")->OnClick().AddListener([&] { ++backs; });

    // The chat is hidden, faded and locked all at once. The canvas is named because it is checked
    // before the groups.
    UIResult r = driver.Click("Canvas/PanelChat/Back");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, "Canvas/PanelChat/Back is hidden: canvas Canvas/PanelChat is disabled");
    // The text belongs to the label, which fills the button from (100, 100) to (400, 200), so the
    // tap lands at its centre (250, 150). The message names the label, yet the click reaches the
    // button above it in the tree.
    r = driver.ClickText("Play");
    EXPECT_TRUE(r) << r.message;
    EXPECT_EQ(r.message, "Tapped Canvas/PanelHome/Play/Label at (250, 150)");
    EXPECT_EQ(plays, 1);

    // Shown but still locked.
    ShowChat(false);
    // The lock is reported without looking at what lies under the point, because the control is
    // checked before the hit test.
    EXPECT_EQ(driver.Click("Canvas/PanelChat/Back").message,
              "Canvas/PanelChat/Back is not interactable: canvas group Canvas/PanelChat is not interactable");
    // The chat's image fills the canvas and is drawn after the home panel. A locked group still
    // stops touches from reaching what lies below.
    EXPECT_EQ(driver.Click("Canvas/PanelHome/Play").message, "Canvas/PanelHome/Play is covered by Canvas/PanelChat");
    At<CanvasGroup>("Canvas/PanelChat")->SetInteractable(true);
    EXPECT_TRUE(driver.Click("Canvas/PanelChat/Back"));
    EXPECT_EQ(backs, 1);
    // Still 1, so the refused click on the covered button was not delivered.
    EXPECT_EQ(plays, 1);

    // An unknown path gives a failed result with a message, and no tap is tried.
    EXPECT_EQ(driver.Click("Canvas/PanelChat/Nope").message, "No object at Canvas/PanelChat/Nope");
    EXPECT_EQ(driver.ClickText("Stop").message, "No text \"Stop\" on the screen");
}

TEST_F(UiDriverTest, TypeAndSubmitAQuestion) {
    LoadScreens();
    ShowChat();
    auto* field = At<InputField>("Canvas/PanelChat/Question");
    std::vector<std::string> changes, submits;
    field->OnValueChanged().AddListener([&](std::string s) { changes.push_back(s); });
    field->OnSubmit().AddListener([&](std::string s) { submits.push_back(s); });

    // The field has no focus yet, so typing taps it first. Submitting taps again only if the focus
    // was lost in between.
    UIResult r = driver.TypeAndSubmit("Canvas/PanelChat/Question", "What is your name?");
    EXPECT_TRUE(r) << r.message;
    EXPECT_EQ(submits, (std::vector<std::string>{"What is your name?"}));
    // The question has 18 characters, and typing reports a change after each one, while the enter
    // key submits the whole text once.
    EXPECT_EQ(changes.size(), 18u);
    // Neither the title nor any of its parents has an input field, so this is refused before any
    // tap.
    EXPECT_EQ(driver.Type("Canvas/PanelHome/Title", "x").message, "Canvas/PanelHome/Title is not a text field");
}

TEST_F(UiDriverTest, TapAtAPointReportsWhatItHit) {
    LoadScreens();
    // The point lies inside the button, which spans 100 to 400 across and 100 to 200 up. The label
    // is drawn after the button's image, so it is the topmost hit and the one named.
    EXPECT_EQ(driver.Tap({150, 150}).message, "Tapped Canvas/PanelHome/Play/Label at (150, 150)");
    // The home panel's image fills the whole canvas, so only a point outside the screen, here with
    // x at -1, finds nothing.
    EXPECT_EQ(driver.Tap({-1, 5}).message, "Nothing takes a touch at (-1, 5)");
}

TEST_F(UiDriverTest, FramesDeliveryLetsUpdatesSeeTheFinger) {
    LoadScreens();
    UIDriver frames(UIDriver::Delivery::Frames);
    int plays = 0;
    At<Button>("Canvas/PanelHome/Play")->OnClick().AddListener([&] { ++plays; });
    // Read just before the click, so that the difference below counts the frames of this one tap.
    auto before = Time::FrameCount();
    EXPECT_TRUE(frames.Click("Canvas/PanelHome/Play"));
    EXPECT_EQ(plays, 1);
    // One frame for the press and one for the release.
    EXPECT_EQ(Time::FrameCount(), before + 2);
}

// Programmatic scenes for each reason a tap is refused.
struct RefusalCase {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* name;
    // A plain function pointer, so the lambdas in the list cannot capture anything. What they need
    // comes in as arguments.
    void (*setUp)(Canvas* canvas, SceneObject* panel, Button* button);
    // The whole expected message, compared exactly.
    const char* message;
};
// GoogleTest finds this through the namespace of RefusalCase and uses it to show the parameter.
// Without it a case would be printed as raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// Adds the case parameter to the fixture, which supplies the driver and the registered types.
class UiRefusals : public UiDriverTest, public ::testing::WithParamInterface<RefusalCase> {};

// Starts from a button that nothing blocks and lets the case change the scene, so the message can
// be traced to that change.
TEST_P(UiRefusals, SayWhatBlocksTheTap) {
    Canvas* canvas = MakeCanvas();
    SceneObject* panel = MakeFull(canvas->GetTransform(), "Panel");
    // The cases for a locked group and for one that lets touches through fetch this group from the
    // panel, so it has to be there before they run.
    panel->AddComponent<CanvasGroup>();
    // The button spans 100 to 300 across and 100 to 200 up. Its centre is the (200, 150) that one
    // expected message quotes.
    Button* button = MakeButton(panel->GetTransform(), "Ok", {100, 100, 200, 100});
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    // Has to run after the scene is complete and before the click, since it takes away or covers
    // parts of what was just built.
    GetParam().setUp(canvas, panel, button);
    UIResult r = driver.Click("Canvas/Panel/Ok");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, GetParam().message);
    // A refusal must also mean that no finger was sent, so the listener stays silent.
    EXPECT_EQ(clicks, 0);
}

// Each row changes the scene in one way, and together they reach nearly all the refusals for an
// object that exists. An offset of -500 puts the 200 wide button wholly to the left of the screen.
// The popup goes straight onto the canvas after the panel, so it is drawn on top. With the
// button's image no longer a touch target, nothing under the point takes a touch, which leaves the
// message that quotes the point.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiRefusals,
    ::testing::Values(
        RefusalCase{"InactiveItself", [](Canvas*, SceneObject*, Button* b) { b->Owner()->SetActive(false); },
                    "Canvas/Panel/Ok is inactive"},
        RefusalCase{"InactiveParent", [](Canvas*, SceneObject* p, Button*) { p->SetActive(false); },
                    "Canvas/Panel/Ok is inactive: Canvas/Panel is inactive"},
        RefusalCase{"HiddenCanvas", [](Canvas* c, SceneObject*, Button*) { c->SetEnabled(false); },
                    "Canvas/Panel/Ok is hidden: canvas Canvas is disabled"},
        RefusalCase{"HiddenNestedCanvas", [](Canvas*, SceneObject* p, Button*) { p->AddComponent<Canvas>()->SetEnabled(false); },
                    "Canvas/Panel/Ok is hidden: canvas Canvas/Panel is disabled"},
        RefusalCase{"NotInteractable", [](Canvas*, SceneObject*, Button* b) { b->SetInteractable(false); },
                    "Canvas/Panel/Ok is not interactable"},
        RefusalCase{"LockedGroup", [](Canvas*, SceneObject* p, Button*) { p->GetComponent<CanvasGroup>()->SetInteractable(false); },
                    "Canvas/Panel/Ok is not interactable: canvas group Canvas/Panel is not interactable"},
        RefusalCase{"GroupLetsTouchesThrough",
                    [](Canvas*, SceneObject* p, Button*) { p->GetComponent<CanvasGroup>()->SetBlocksTouches(false); },
                    "Canvas/Panel/Ok does not take touches: canvas group Canvas/Panel lets touches through"},
        RefusalCase{"NoRaycaster", [](Canvas* c, SceneObject*, Button*) { c->GetComponent<HitTester>()->SetEnabled(false); },
                    "Canvas/Panel/Ok does not take touches: canvas Canvas has no raycaster"},
        RefusalCase{"ClippedByAMask",
                    [](Canvas*, SceneObject* p, Button*) { p->AddComponent<RectClip>()->SetPadding({0, 400, 0, 0}); },
                    "Canvas/Panel/Ok is hidden: clipped by mask Canvas/Panel"},
        RefusalCase{"OffTheScreen", [](Canvas*, SceneObject*, Button* b) { RectOf(b)->SetAnchorOffset({-500, 100}); },
                    "Canvas/Panel/Ok is off the screen"},
        RefusalCase{"Covered",
                    [](Canvas* c, SceneObject*, Button*) { MakeImage(c->GetTransform(), "Popup", {0, 0, 1080, 1920}); },
                    "Canvas/Panel/Ok is covered by Canvas/Popup"},
        RefusalCase{"NoTargetGraphic",
                    [](Canvas*, SceneObject*, Button* b) { b->GetComponent<Image>()->SetTouchTarget(false); },
                    "Canvas/Panel/Ok has nothing that takes touches at (200, 150)"},
        RefusalCase{"InputOff", [](Canvas*, SceneObject*, Button*) { PointerDispatcher::SetEnabled(false); },
                    "Canvas/Panel/Ok cannot be tapped: input is off"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace engine::ui

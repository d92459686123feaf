#include "engine/ui/UIDriver.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UIHierarchy.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITestScene.h"

namespace engine::ui {
namespace {

using namespace testing;
using json = nlohmann::json;

// A home panel with a play button, and a chat panel that starts hidden the way panels hide:
// canvas off, group transparent and locked.
const char* kScreens = R"({"objects": [
  {"name": "Canvas", "id": 1, "rect": true, "components": [
     {"type": "engine.ui.Canvas", "id": 2}, {"type": "engine.ui.GraphicRaycaster", "id": 3}],
   "children": [
     {"name": "PanelHome", "id": 10, "rect": true,
      "transform": {"m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1], "m_SizeDelta": [0, 0]},
      "components": [{"type": "engine.ui.CanvasGroup", "id": 11},
                     {"type": "engine.ui.Image", "id": 12, "fields": {"m_Sprite": {"asset": "home_bg"}}}],
      "children": [
        {"name": "Title", "id": 13, "rect": true,
         "transform": {"m_AnchorMin": [0, 1], "m_AnchorMax": [1, 1], "m_Pivot": [0.5, 1], "m_SizeDelta": [0, 100]},
         "components": [{"type": "engine.ui.Text", "id": 14, "fields": {"m_Text": "Say \"hi\"\nto Mia", "m_FontSize": 40}}]},
        {"name": "Play", "id": 15, "rect": true,
         "transform": {"m_AnchorMin": [0, 0], "m_AnchorMax": [0, 0], "m_Pivot": [0, 0],
                       "m_AnchoredPosition": [100, 100, 0], "m_SizeDelta": [300, 100]},
         "components": [{"type": "engine.ui.Image", "id": 16, "fields": {"m_Color": "#FF000080"}},
                        {"type": "engine.ui.Button", "id": 17}],
         "children": [
           {"name": "Label", "id": 18, "rect": true,
            "transform": {"m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1], "m_SizeDelta": [0, 0]},
            "components": [{"type": "engine.ui.Text", "id": 19, "fields": {"m_Text": "Play"}}]}]},
        {"name": "Timer", "id": 20, "rect": true,
         "components": [{"type": "engine.ui.Image", "id": 21, "fields": {"m_Type": 3, "m_FillAmount": 0.25}}]}
      ]},
     {"name": "PanelChat", "id": 30, "rect": true,
      "transform": {"m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1], "m_SizeDelta": [0, 0]},
      "components": [{"type": "engine.ui.Canvas", "id": 41, "enabled": false},
                     {"type": "engine.ui.CanvasGroup", "id": 31, "fields": {"m_Alpha": 0, "m_Interactable": false}},
                     {"type": "engine.ui.Image", "id": 32}],
      "children": [
        {"name": "Back", "id": 33, "rect": true,
         "transform": {"m_AnchorMin": [0, 1], "m_AnchorMax": [0, 1], "m_Pivot": [0, 1], "m_SizeDelta": [100, 100]},
         "components": [{"type": "engine.ui.Image", "id": 34}, {"type": "engine.ui.Button", "id": 35}]},
        {"name": "Question", "id": 36, "rect": true,
         "transform": {"m_AnchorMin": [0, 0], "m_AnchorMax": [1, 0], "m_Pivot": [0.5, 0],
                       "m_AnchoredPosition": [0, 0, 0], "m_SizeDelta": [0, 120]},
         "components": [{"type": "engine.ui.Image", "id": 37},
                        {"type": "engine.ui.InputField", "id": 38, "fields": {"m_TextComponent": {"ref": 40}}}],
         "children": [
           {"name": "Text", "id": 39, "rect": true,
            "transform": {"m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1], "m_SizeDelta": [0, 0]},
            "components": [{"type": "engine.ui.Text", "id": 40}]}]}
      ]}
   ]}
]})";

class UiDriverTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UISystem::RegisterTypes();
    }
    // What a panel does to show itself.
    void ShowChat(bool interactable = true) {
        UIHierarchy::FindByPath("Canvas/PanelChat")->GetComponent<Canvas>()->enabled(true);
        auto* chat = At<CanvasGroup>("Canvas/PanelChat");
        chat->alpha(1);
        chat->interactable(interactable);
    }
    void LoadScreens() {
        Documents::LoadAssets({{"home_bg", json::parse(R"({"type": "engine.ui.Sprite", "name": "home_bg"})")}});
        Documents::LoadScene(json::parse(kScreens), *World::Get().ActiveScene(), "screens");
        ASSERT_TRUE(log().Entries().empty()) << log().Entries().front().text;
    }
    template <class T>
    T* At(const std::string& path) {
        return UIHierarchy::FindByPath(path)->GetComponent<T>();
    }
    UIDriver driver;
};

TEST_F(UiDriverTest, DumpOfASmallDocument) {
    LoadScreens();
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
    At<InputField>("Canvas/PanelChat/Question")->text("hello");
    At<Button>("Canvas/PanelHome/Play")->interactable(false);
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
    At<CanvasGroup>("Canvas/PanelChat")->alpha(0.5f);
    Canvas* toast = MakeCanvas("Toast", 10, false);
    MakeText(toast->transform(), "Line", {0, 0, 500, 50}, "Saved");
    std::string dump = driver.Dump();
    EXPECT_NE(dump.find("panel Canvas/PanelChat alpha=0.5\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("text Canvas/PanelChat/Question/Text \"hello\"\ncanvas Toast order=10\ntext Toast/Line \"Saved\"\n"),
              std::string::npos)
        << dump;
}

TEST_F(UiDriverTest, TapsGoThroughDeliveryAndSayWhyTheyAreRefused) {
    LoadScreens();
    int plays = 0, backs = 0;
    At<Button>("Canvas/PanelHome/Play")->onClick().AddListener([&] { ++plays; });
    At<Button>("Canvas/PanelChat/Back")->onClick().AddListener([&] { ++backs; });

    UIResult r = driver.Click("Canvas/PanelChat/Back");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, "Canvas/PanelChat/Back is hidden: canvas Canvas/PanelChat is disabled");
    r = driver.ClickText("Play");
    EXPECT_TRUE(r) << r.message;
    EXPECT_EQ(r.message, "Tapped Canvas/PanelHome/Play/Label at (250, 150)");
    EXPECT_EQ(plays, 1);

    // Shown but still locked.
    ShowChat(false);
    EXPECT_EQ(driver.Click("Canvas/PanelChat/Back").message,
              "Canvas/PanelChat/Back is not interactable: canvas group Canvas/PanelChat is not interactable");
    EXPECT_EQ(driver.Click("Canvas/PanelHome/Play").message, "Canvas/PanelHome/Play is covered by Canvas/PanelChat");
    At<CanvasGroup>("Canvas/PanelChat")->interactable(true);
    EXPECT_TRUE(driver.Click("Canvas/PanelChat/Back"));
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(plays, 1);

    EXPECT_EQ(driver.Click("Canvas/PanelChat/Nope").message, "No object at Canvas/PanelChat/Nope");
    EXPECT_EQ(driver.ClickText("Stop").message, "No text \"Stop\" on the screen");
}

TEST_F(UiDriverTest, TypeAndSubmitAQuestion) {
    LoadScreens();
    ShowChat();
    auto* field = At<InputField>("Canvas/PanelChat/Question");
    std::vector<std::string> changes, submits;
    field->onValueChanged().AddListener([&](std::string s) { changes.push_back(s); });
    field->onSubmit().AddListener([&](std::string s) { submits.push_back(s); });

    UIResult r = driver.TypeAndSubmit("Canvas/PanelChat/Question", "What is your name?");
    EXPECT_TRUE(r) << r.message;
    EXPECT_EQ(submits, (std::vector<std::string>{"What is your name?"}));
    EXPECT_EQ(changes.size(), 18u);
    EXPECT_EQ(driver.Type("Canvas/PanelHome/Title", "x").message, "Canvas/PanelHome/Title is not a text field");
}

TEST_F(UiDriverTest, TapAtAPointReportsWhatItHit) {
    LoadScreens();
    EXPECT_EQ(driver.Tap({150, 150}).message, "Tapped Canvas/PanelHome/Play/Label at (150, 150)");
    EXPECT_EQ(driver.Tap({-1, 5}).message, "Nothing takes a touch at (-1, 5)");
}

TEST_F(UiDriverTest, FramesDeliveryLetsUpdatesSeeTheFinger) {
    LoadScreens();
    UIDriver frames(UIDriver::Delivery::Frames);
    int plays = 0;
    At<Button>("Canvas/PanelHome/Play")->onClick().AddListener([&] { ++plays; });
    auto before = Time::frameCount();
    EXPECT_TRUE(frames.Click("Canvas/PanelHome/Play"));
    EXPECT_EQ(plays, 1);
    EXPECT_EQ(Time::frameCount(), before + 2);
}

// Programmatic scenes for each reason a tap is refused.
struct RefusalCase {
    const char* name;
    void (*setUp)(Canvas* canvas, GameObject* panel, Button* button);
    const char* message;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class UiRefusals : public UiDriverTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(UiRefusals, SayWhatBlocksTheTap) {
    Canvas* canvas = MakeCanvas();
    GameObject* panel = MakeFull(canvas->transform(), "Panel");
    panel->AddComponent<CanvasGroup>();
    Button* button = MakeButton(panel->transform(), "Ok", {100, 100, 200, 100});
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    GetParam().setUp(canvas, panel, button);
    UIResult r = driver.Click("Canvas/Panel/Ok");
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, GetParam().message);
    EXPECT_EQ(clicks, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiRefusals,
    ::testing::Values(
        RefusalCase{"InactiveItself", [](Canvas*, GameObject*, Button* b) { b->gameObject()->SetActive(false); },
                    "Canvas/Panel/Ok is inactive"},
        RefusalCase{"InactiveParent", [](Canvas*, GameObject* p, Button*) { p->SetActive(false); },
                    "Canvas/Panel/Ok is inactive: Canvas/Panel is inactive"},
        RefusalCase{"HiddenCanvas", [](Canvas* c, GameObject*, Button*) { c->enabled(false); },
                    "Canvas/Panel/Ok is hidden: canvas Canvas is disabled"},
        RefusalCase{"HiddenNestedCanvas", [](Canvas*, GameObject* p, Button*) { p->AddComponent<Canvas>()->enabled(false); },
                    "Canvas/Panel/Ok is hidden: canvas Canvas/Panel is disabled"},
        RefusalCase{"NotInteractable", [](Canvas*, GameObject*, Button* b) { b->interactable(false); },
                    "Canvas/Panel/Ok is not interactable"},
        RefusalCase{"LockedGroup", [](Canvas*, GameObject* p, Button*) { p->GetComponent<CanvasGroup>()->interactable(false); },
                    "Canvas/Panel/Ok is not interactable: canvas group Canvas/Panel is not interactable"},
        RefusalCase{"GroupLetsTouchesThrough",
                    [](Canvas*, GameObject* p, Button*) { p->GetComponent<CanvasGroup>()->blocksRaycasts(false); },
                    "Canvas/Panel/Ok does not take touches: canvas group Canvas/Panel lets touches through"},
        RefusalCase{"NoRaycaster", [](Canvas* c, GameObject*, Button*) { c->GetComponent<GraphicRaycaster>()->enabled(false); },
                    "Canvas/Panel/Ok does not take touches: canvas Canvas has no raycaster"},
        RefusalCase{"ClippedByAMask",
                    [](Canvas*, GameObject* p, Button*) { p->AddComponent<RectMask2D>()->padding({0, 400, 0, 0}); },
                    "Canvas/Panel/Ok is hidden: clipped by mask Canvas/Panel"},
        RefusalCase{"OffTheScreen", [](Canvas*, GameObject*, Button* b) { RectOf(b)->anchoredPosition({-500, 100}); },
                    "Canvas/Panel/Ok is off the screen"},
        RefusalCase{"Covered",
                    [](Canvas* c, GameObject*, Button*) { MakeImage(c->transform(), "Popup", {0, 0, 1080, 1920}); },
                    "Canvas/Panel/Ok is covered by Canvas/Popup"},
        RefusalCase{"NoTargetGraphic",
                    [](Canvas*, GameObject*, Button* b) { b->GetComponent<Image>()->raycastTarget(false); },
                    "Canvas/Panel/Ok has nothing that takes touches at (200, 150)"},
        RefusalCase{"InputOff", [](Canvas*, GameObject*, Button*) { EventSystem::enabled(false); },
                    "Canvas/Panel/Ok cannot be tapped: input is off"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace engine::ui

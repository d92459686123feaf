/*
 * Loads a small scene with a controller and five panels and checks how the controller registers,
 * shows, hides and remembers them. The fixture records the panels' hide actions and the show and
 * hide events in one trace, so a test can compare the exact order of what happened. Run and Frame
 * let time pass for the delayed part of a hide and for callbacks. Log checks cover duplicate and
 * unregistered panels.
 */
#include "foundation/ui/UIController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace {

using nlohmann::json;

class HomePanel : public PanelBase {
    RINGLET_TYPE(HomePanel, PanelBase)
};
RINGLET_DEFINE_TYPE(HomePanel, "UIControllerTest.Home") {}

// Derived from a registered screen: registered under its own name.
class HomeAgainPanel : public HomePanel {
    RINGLET_TYPE(HomeAgainPanel, HomePanel)
};
RINGLET_DEFINE_TYPE(HomeAgainPanel, "UIControllerTest.HomeAgain") {}

class ChatPanel : public PanelBase {
    RINGLET_TYPE(ChatPanel, PanelBase)
};
RINGLET_DEFINE_TYPE(ChatPanel, "UIControllerTest.Chat") {}

class BannerPanel : public PanelBase {
    RINGLET_TYPE(BannerPanel, PanelBase)
};
RINGLET_DEFINE_TYPE(BannerPanel, "UIControllerTest.Banner") {}

// Registered as a type but not placed in the scene, so that a lookup of it fails.
class MissingPanel : public PanelBase {
    RINGLET_TYPE(MissingPanel, PanelBase)
};
RINGLET_DEFINE_TYPE(MissingPanel, "UIControllerTest.Missing") {}

// Builds one panel object. It uses three ids in a row, the object's, then the canvas group's and
// the panel's, so callers must space their ids: Banner at 50 has its panel component at 52. A
// shown panel is one whose group starts with alpha 1 and interactable.
json Panel(const std::string& name, int id, const std::string& type, bool shown, bool active = true) {
    return {{"name", name}, {"id", id}, {"rect", true}, {"active", active},
            {"components", json::array({
                {{"type", "engine.ui.CanvasGroup"}, {"id", id + 1},
                 {"fields", {{"alpha", shown ? 1 : 0}, {"interactable", shown}}}},
                {{"type", type}, {"id", id + 2}, {"fields", {{"_timeDelayHide", 0.5}}}}})}};
}

// Home is shown, Banner is the override panel (shown), Chat comes twice, HomeAgain sits on an
// inactive object.
json Scene() {
    // The reference 52 in the override list is Banner's panel component, its object id 50 plus 2.
    // Changing Banner's id means changing this too.
    return {{"objects", json::array({
        {{"name", "UI"}, {"id", 1}, {"rect", true},
         {"components", json::array({{{"type", "engine.ui.Canvas"}, {"id", 2}},
                                     {{"type", "UIController"}, {"id", 3},
                                      {"fields", {{"_panelOverides", json::array({{{"ref", 52}}})}}}}})},
         {"children", json::array({Panel("Home", 10, "UIControllerTest.Home", true),
                                   Panel("Chat", 20, "UIControllerTest.Chat", false),
                                   Panel("ChatCopy", 30, "UIControllerTest.Chat", false),
                                   Panel("HomeAgain", 40, "UIControllerTest.HomeAgain", false, false),
                                   Panel("Banner", 50, "UIControllerTest.Banner", true)})}}})}};
}

class UIControllerTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Documents::LoadScene(Scene(), *engine::World::Get().ActiveScene(), "game");
        ui = UIController::I();
        ASSERT_NE(ui, nullptr);
        // The names are those of the objects, since Chat and ChatCopy share one type and could not
        // be told apart by it.
        for (const char* name : {"Home", "Chat", "ChatCopy", "HomeAgain", "Banner"}) {
            P(name)->OnHideAction += [this, name] { trace.push_back(std::string("hide ") + name); };
        }
        // These two events belong to the class, not to one panel, so they carry no name into the
        // trace. Subscribing after the load keeps the trace to what follows it.
        PanelBase::OnEventShow += [this] { trace.push_back("OnEventShow"); };
        PanelBase::OnEventHide += [this] { trace.push_back("OnEventHide"); };
    }

    // Looks the panel up by object name below UI, without the controller, so the results of the
    // controller can be checked against it.
    PanelBase* P(const char* name) const {
        return engine::SceneObject::Find("UI")->GetTransform()->Find(name)->Owner()->GetComponent<PanelBase>();
    }

    UIController* ui = nullptr;
    std::vector<std::string> trace;
};

TEST_F(UIControllerTest, KeysEachPanelByItsOwnFullTypeNameAndKeepsTheFirstOfADuplicate) {
    // The warning was logged while SetUp loaded the scene. A count of 1 shows that ChatCopy is the
    // sole duplicate, though HomeAgain derives from Home.
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning, "UIControllerTest.Chathas been register !"));
    EXPECT_EQ(Logged().Count(engine::LogLevel::Warning), 1);

    // The derived panel is also a HomePanel, but the key is the exact type name, so each lookup
    // gives its own object.
    EXPECT_EQ(ui->Get<HomePanel>(), P("Home"));
    EXPECT_EQ(ui->Get<HomeAgainPanel>(), P("HomeAgain"));
    EXPECT_EQ(ui->Get<ChatPanel>(), P("Chat"));
    EXPECT_EQ(ui->Get<BannerPanel>(), P("Banner"));
}

TEST_F(UIControllerTest, ShowHidesEveryOtherNonOverridePanelOnceBeforeItsShowEvent) {
    bool called = false;
    // Chat is the first of the two panels of its type and so the one shown; ChatCopy counts as
    // another panel and is hidden.
    ui->Show<ChatPanel>([&] { called = true; });

    // Hidden panels are hidden again, the duplicate and the inactive one too; the override is left.
    EXPECT_EQ(trace, (std::vector<std::string>{"OnEventHide", "hide Home", "OnEventHide", "hide ChatCopy",
                                               "OnEventHide", "hide HomeAgain", "OnEventShow"}));
    EXPECT_TRUE(P("Chat")->IsShow());
    EXPECT_FALSE(P("Home")->IsShow());

    // One second is twice the 0.5 s hide delay, so Home's hide has run out before its canvas group
    // is checked.
    Run(1);
    EXPECT_TRUE(called);
    EXPECT_TRUE(P("Banner")->IsShow());
    EXPECT_TRUE(P("Banner")->GetComponent<engine::ui::CanvasGroup>()->Interactable());
    EXPECT_FALSE(P("Home")->GetComponent<engine::ui::CanvasGroup>()->Interactable());
}

TEST_F(UIControllerTest, HideHidesOnlyThatPanel) {
    bool called = false;
    ui->Hide<HomePanel>([&] { called = true; });
    EXPECT_EQ(trace, (std::vector<std::string>{"OnEventHide", "hide Home"}));
    // 0.6 s goes just past the panel's hide delay of 0.5 s.
    Run(0.6f);
    EXPECT_TRUE(called);
}

TEST_F(UIControllerTest, AnUnregisteredTypeWarnsAndDoesNothingElse) {
    // Drops the duplicate warning from the load, so that the list below holds the three calls'
    // warnings alone.
    Logged().Clear();
    ui->Show<MissingPanel>();
    ui->Hide<MissingPanel>();
    EXPECT_EQ(ui->Get<MissingPanel>(), nullptr);

    // The first and third texts come from Find; the middle one comes from HideByKey, which builds
    // its own without the space.
    EXPECT_EQ(Logged().Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"UIControllerTest.Missing not register", "UIControllerTest.Missingnot register",
                                        "UIControllerTest.Missing not register"}));
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(P("Home")->IsShow());
}

TEST_F(UIControllerTest, SetPrePanelKeepsTheLastShownInHierarchyOrderAndSkipsOverrides) {
    ui->SetPrePanel();
    EXPECT_EQ(ui->PrePanel(), P("Home"));

    // Shown directly rather than through the controller, so Home stays shown and there are two
    // candidates; Chat comes later in the hierarchy.
    P("Chat")->Show();
    ui->SetPrePanel();
    EXPECT_EQ(ui->PrePanel(), P("Chat"));

    // With only the override shown, the remembered panel stays.
    P("Home")->Hide();
    P("Chat")->Hide();
    ui->SetPrePanel();
    EXPECT_EQ(ui->PrePanel(), P("Chat"));
}

TEST_F(UIControllerTest, ShowPrePanelShowsTheRememberedPanelAndHidesNothing) {
    ui->ShowPrePanel();  // nothing remembered yet
    EXPECT_TRUE(trace.empty());

    ui->SetPrePanel();
    // Showing Chat directly leaves Home shown as well. Clearing the trace then removes this show's
    // event, so the single entry below belongs to ShowPrePanel.
    P("Chat")->Show();
    trace.clear();
    bool called = false;
    ui->ShowPrePanel([&] { called = true; });
    EXPECT_EQ(trace, (std::vector<std::string>{"OnEventShow"}));
    EXPECT_TRUE(P("Home")->IsShow());
    EXPECT_TRUE(P("Chat")->IsShow());
    Frame();
    EXPECT_TRUE(called);
}

TEST_F(UIControllerTest, GoingBackWithinTheHideDelayLeavesTheEarlierScreenOnScreen) {
    ui->SetPrePanel();
    ui->Show<ChatPanel>();
    // Home's hide has used 0.1 s of its 0.5 s delay and still has 0.4 s to go.
    Run(0.1f);
    // Back from the chat while the home screen's hide is still running.
    ui->ShowPrePanel();
    // Runs well past the moment the old hide was due to end. If it still took effect, Home's group
    // would finish without interaction or at alpha 0.
    Run(1);

    auto* home = P("Home")->GetComponent<engine::ui::CanvasGroup>();
    EXPECT_TRUE(P("Home")->IsShow());
    EXPECT_TRUE(home->Interactable());
    EXPECT_EQ(home->GetAlpha(), 1);
}

}  // namespace

/*
 * Exercises panels and the name table that switches between them, in a scene built from JSON for
 * each test. The fixture loads four panels, a recorder that their show and hide events are wired
 * to, and a holder whose table maps names to those panels. Tests then drive a panel directly or
 * through the table, and compare the canvas, the group's alpha and the recorder's list. Since the
 * panels share one recorder, that list gives the order of events but not which panel raised them.
 */
#include "foundation/ui/MyLibPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/ui/MyLibPanelDict.h"

namespace {

using nlohmann::json;

class PanelRecorder : public engine::Script {
    RINGLET_TYPE(PanelRecorder, engine::Script)
public:
    std::vector<std::string> calls;
    void Showed() { calls.push_back("shown"); }
    void Hidden() { calls.push_back("hidden"); }
};
// The wired calls in the scene name these methods as strings, so both must be registered under
// exactly those names for the events to reach the recorder.
RINGLET_DEFINE_TYPE(PanelRecorder, "MyLibPanelTest.Recorder") {
    type.Method("Showed", &PanelRecorder::Showed).Method("Hidden", &PanelRecorder::Hidden);
}

class Holder : public engine::Script {
    RINGLET_TYPE(Holder, engine::Script)
public:
    MyLib::PanelDict panels;
};
RINGLET_DEFINE_TYPE(Holder, "MyLibPanelTest.Holder") { type.Field("panels", &Holder::panels); }

// Builds one panel object whose component carries the given id, which the table entries refer to.
// Both events target reference 1, the recorder's id in SetUp, so that id must stay 1.
json PanelObject(const std::string& name, int id) {
    return {{"name", name}, {"rect", true}, {"components", json::array({
        {{"type", "engine.ui.Canvas"}}, {{"type", "engine.ui.CanvasGroup"}},
        {{"type", "MyLib.Panel"}, {"id", id}, {"fields", {
            {"_onShow", {{"wiredCalls", json::array({{{"target", {{"ref", 1}}}, {"methodName", "Showed"}}})}}},
            {"_onHide", {{"wiredCalls", json::array({{{"target", {{"ref", 1}}}, {"methodName", "Hidden"}}})}}}}}}})}};
}

class PanelTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        json entries = json::array();
        // Home is listed twice on purpose, for panels 11 and 13. The first entry wins, which
        // leaves panel 13, on the object HomeTwin, outside the table.
        for (auto [key, id] : {std::pair{"Home", 11}, {"Shop", 12}, {"Home", 13}, {"Settings", 14}})
            entries.push_back({{"Key", key}, {"Value", {{"ref", id}}}});
        json scene = {{"objects", json::array({
            {{"name", "Recorder"}, {"components", json::array({{{"type", "MyLibPanelTest.Recorder"}, {"id", 1}}})}},
            PanelObject("Home", 11), PanelObject("Shop", 12), PanelObject("HomeTwin", 13), PanelObject("Settings", 14),
            {{"name", "Holder"}, {"components", json::array({{{"type", "MyLibPanelTest.Holder"},
                {"fields", {{"panels", {{"dictionaryList", entries}}}}}}})}}})}};
        engine::Documents::LoadScene(scene, *engine::World::Get().ActiveScene(), "panels");
        recorder = engine::SceneObject::Find("Recorder")->GetComponent<PanelRecorder>();
        holder = engine::SceneObject::Find("Holder")->GetComponent<Holder>();
    }
    MyLib::Panel* PanelOn(const char* name) { return engine::SceneObject::Find(name)->GetComponent<MyLib::Panel>(); }
    // Showing a panel changes two components, so it counts as visible only when the canvas is
    // enabled and the group's alpha is exactly 1.
    static bool Visible(MyLib::Panel* p) {
        return p->GetComponent<engine::ui::Canvas>()->Enabled() && p->GetComponent<engine::ui::CanvasGroup>()->GetAlpha() == 1;
    }
    PanelRecorder* recorder = nullptr;
    Holder* holder = nullptr;
};

TEST_F(PanelTest, ShowAndHideSwitchTheCanvasOnceEach) {
    MyLib::Panel* panel = PanelOn("Shop");
    int callbacks = 0;
    panel->Show([&] { ++callbacks; });
    panel->Show([&] { ++callbacks; });  // already shown: nothing, no callback
    EXPECT_TRUE(Visible(panel));
    panel->Hide([&] { ++callbacks; });
    panel->Hide([&] { ++callbacks; });
    EXPECT_FALSE(panel->GetComponent<engine::ui::Canvas>()->Enabled());
    EXPECT_EQ(panel->GetComponent<engine::ui::CanvasGroup>()->GetAlpha(), 0);
    // Four calls were made, but only the first Show and the first Hide changed anything, so two
    // callbacks ran.
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"shown", "hidden"}));
}

TEST_F(PanelTest, TheDesignTimeResetTakesTheFlagsFromTheCanvas) {
    MyLib::Panel* panel = PanelOn("Shop");
    // The canvas is switched off behind the panel's back, so that only the reset can bring the
    // panel's own state into line with it.
    panel->GetComponent<engine::ui::Canvas>()->SetEnabled(false);
    engine::World::Get().RunReset(panel);
    EXPECT_TRUE(panel->IsHide());
    panel->Hide();  // counted as hidden already
    EXPECT_TRUE(recorder->calls.empty());
    panel->Show_Editor();  // the state alone, without the designer event
    EXPECT_TRUE(Visible(panel));
    EXPECT_TRUE(recorder->calls.empty());
}

TEST_F(PanelTest, ActivePanelShowsItsPanelAndHidesTheOthersOfTheTable) {
    // A repeated name keeps its first panel, with a warning.
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning,
                                  "The panel name Home is listed more than once; its first panel is kept"));
    MyLib::Panel* home = holder->panels.ActivePanel<MyLib::Panel>("Home");
    EXPECT_EQ(home, PanelOn("Home"));
    EXPECT_TRUE(Visible(home));
    // The named panel is shown before the others are hidden: one entry for Home, then one each for
    // Shop and Settings. HomeTwin adds none.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"shown", "hidden", "hidden"}));
    EXPECT_FALSE(PanelOn("HomeTwin")->IsHide());  // not in the table under its own name
    EXPECT_TRUE(PanelOn("Shop")->IsHide());
    // The lookup can return another component type from the panel's object, here its canvas.
    EXPECT_EQ(holder->panels.GetPanel<engine::ui::Canvas>("Settings"), PanelOn("Settings")->GetComponent<engine::ui::Canvas>());

    // Emptied so that the check below covers only the two lookups of a missing name, which must
    // leave the current panel showing.
    recorder->calls.clear();
    EXPECT_EQ(holder->panels.ActivePanel<MyLib::Panel>("Missing"), nullptr);
    EXPECT_EQ(holder->panels.GetPanel<MyLib::Panel>("Missing"), nullptr);
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_TRUE(Visible(home));
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning, "No panel named Missing in the panel table"));
}

}  // namespace

/*
 * Checks the click verdict with three real panels and one checker loaded from a scene description.
 * The tests show and hide panels, which makes the enabled checker judge through the panel events,
 * and then read the static verdict. A listener records each announcement, so the tests can tell a
 * repeated judgement from a real change.
 */
#include "services/ads/NativeClickChecker.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object/Documents.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace {

using nlohmann::json;

// The canvas group starts transparent and not interactable, so the panel begins hidden. The id is
// what the checker's lists refer to.
json PanelObject(const std::string& name, int id) {
    return {{"name", name},
            {"components",
             {{{"type", "engine.ui.CanvasGroup"}, {"fields", {{"alpha", 0}, {"interactable", false}}}},
              {{"type", "PanelBase"}, {"id", id}}}}};
}

// Two panels that allow ad clicks (List, Detail) and one that forbids them (Popup).
class NativeClickCheckerTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Ids 1 and 2 go into the allowing list and 3 into the forbidding one.
        json objects = json::array({PanelObject("List", 1), PanelObject("Detail", 2), PanelObject("Popup", 3),
                                    {{"name", "Checker"},
                                     {"components",
                                      {{{"type", "NativeClickChecker"},
                                        {"fields",
                                         {{"_panelCanClicks", {{{"ref", 1}}, {{"ref", 2}}}},
                                          {"_panelCanNotClicks", {{{"ref", 3}}}}}}}}}}});
        engine::Documents::LoadScene({{"objects", objects}}, *engine::World::Get().ActiveScene(), "checker");
        // This order fixes the indexes used with Panel: 0 is List, 1 is Detail and 2 is Popup.
        for (const char* name : {"List", "Detail", "Popup"})
            panels.push_back(engine::SceneObject::Find(name)->GetComponent<PanelBase>());
        checker = engine::SceneObject::Find("Checker")->GetComponent<NativeClickChecker>();
        // Listens before any panel is shown, so the first change is recorded too.
        NativeClickChecker::OnChangeNativeClick += [this](bool b) { announced.push_back(b); };
        Frame();
    }
    PanelBase* Panel(int i) const { return panels[static_cast<std::size_t>(i)]; }

    std::vector<PanelBase*> panels;
    NativeClickChecker* checker = nullptr;
    std::vector<bool> announced;
};

TEST_F(NativeClickCheckerTest, TheVerdictFollowsEveryShowAndHideAndIsAnnouncedOnlyOnAChange) {
    EXPECT_FALSE(NativeClickChecker::IsCanClickNative());
    Panel(0)->Show();                       // List: allowed
    Panel(1)->Show();                       // Detail too: still allowed
    Panel(2)->Show();                       // Popup over them: forbidden
    Panel(2)->Hide();                       // allowed again
    Panel(0)->Hide();                       // Detail still shows: allowed
    Panel(1)->Hide();                       // none of the allowing ones: forbidden
    Panel(1)->Hide();                       // hidden again: nothing new
    // Seven calls give four entries: showing Detail beside List, hiding List while Detail remains,
    // and hiding Detail twice leave the verdict as it was.
    EXPECT_EQ(announced, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(NativeClickChecker::IsCanClickNative());
}

TEST_F(NativeClickCheckerTest, AForbiddingPanelWinsAndNoAllowingPanelMeansNoClicks) {
    struct Case {
        const char* what;
        bool list, detail, popup;
        bool allowed;
    };
    for (Case c : {Case{"nothing shown", false, false, false, false}, Case{"list", true, false, false, true},
                   Case{"detail", false, true, false, true}, Case{"list under the pop-up", true, false, true, false},
                   Case{"pop-up alone", false, false, true, false}}) {
        SCOPED_TRACE(c.what);
        // Each row starts with all panels hidden, so nothing carries over from the row before.
        for (int i = 0; i < 3; ++i) Panel(i)->Hide();
        if (c.list) Panel(0)->Show();
        if (c.detail) Panel(1)->Show();
        if (c.popup) Panel(2)->Show();
        // Judges once more directly, so the row's result does not hang on the last panel event
        // alone.
        checker->Check();
        EXPECT_EQ(NativeClickChecker::IsCanClickNative(), c.allowed);
    }
}

TEST_F(NativeClickCheckerTest, ADisabledCheckerNoLongerJudges) {
    checker->SetEnabled(false);
    // Raises the show event while the checker is unsubscribed, so the verdict stays false although
    // List would allow clicks.
    Panel(0)->Show();
    EXPECT_FALSE(NativeClickChecker::IsCanClickNative());
    checker->SetEnabled(true);
    // Enabling alone does not judge; this next show does, and it yields the single announcement
    // expected below.
    Panel(1)->Show();
    EXPECT_TRUE(NativeClickChecker::IsCanClickNative());
    EXPECT_EQ(announced, std::vector<bool>{true});
}

}  // namespace

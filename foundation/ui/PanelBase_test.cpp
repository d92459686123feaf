/*
 * Drives a panel built from a JSON scene through shows and hides, checking what is switched, what
 * is called and when. Designer events, shared events, the panel's own hide event and the callbacks
 * all land in the recorder's one list, so their order is tested as well. A test calls Build, acts,
 * steps time with Frame or Run and reads the list through Calls, which empties it so that the next
 * check sees only newer entries.
 */
#include "foundation/ui/PanelBase.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace {

using nlohmann::json;

// Notes what the panel's designer events call, next to the panel's own events.
class PanelRecorder : public engine::Script {
    RINGLET_TYPE(PanelRecorder, engine::Script)
public:
    std::vector<std::string> calls;
    void Showed() { calls.push_back("onShow"); }
    void Hidden() { calls.push_back("onHide"); }
};
// The scene document refers to this script and its methods by these strings, so they have to match
// the ones used in Build.
RINGLET_DEFINE_TYPE(PanelRecorder, "PanelBaseTest.Recorder") {
    type.Method("Showed", &PanelRecorder::Showed);
    type.Method("Hidden", &PanelRecorder::Hidden);
}

// The stored form of a designer event with one call in it: the named method on the component whose
// id is target.
json Wired(int target, const char* method) {
    return {{"wiredCalls", json::array({{{"target", {{"ref", target}}}, {"methodName", method}}})}};
}

class PanelBaseTest : public engine::EngineTest {
protected:
    // A hidden panel with a nested canvas, one moving element per duration and the hide delay;
    // its designer events are wired to a recorder.
    void Build(std::vector<float> durations, float timeDelayHide, bool startShown = false) {
        json elements = json::array();
        json refs = json::array();
        // Each element uses two ids, one for its object and one for its UIMove: 100 and 101, then
        // 102 and 103. That keeps them clear of the fixed ids below, which end at 31.
        int id = 100;
        for (float d : durations) {
            elements.push_back({{"name", "Element" + std::to_string(id)}, {"id", id}, {"rect", true},
                                {"components", json::array({{{"type", "UIMove"}, {"id", id + 1},
                                    {"fields", {{"m_duration", d}, {"_hidePos", {0, -100, 0}}, {"_showPos", {0, 0, 0}}}}}})}});
            // The panel refers to the animation component and not to its object, hence id + 1.
            refs.push_back({{"ref", id + 1}});
            id += 2;
        }
        elements.push_back({{"name", "Layer"}, {"id", 13}, {"rect", true},
                            {"components", json::array({{{"type", "engine.ui.Canvas"}, {"id", 14}}})}});
        // A canvas that is off when the panel is made is not the panel's to switch.
        elements.push_back({{"name", "Spare"}, {"id", 15}, {"rect", true}, {"active", false},
                            {"components", json::array({{{"type", "engine.ui.Canvas"}, {"id", 16}, {"enabled", false}}})}});
        // startShown sets both alpha and interactable, but the panel takes its starting state from
        // interactable alone.
        json doc = {{"objects", json::array({
            {{"name", "Screens"}, {"id", 1}, {"rect", true},
             {"components", json::array({{{"type", "engine.ui.Canvas"}, {"id", 2}}})},
             {"children", json::array({
                 {{"name", "Panel"}, {"id", 10}, {"rect", true},
                  {"components", json::array({
                      {{"type", "engine.ui.CanvasGroup"}, {"id", 11},
                       {"fields", {{"alpha", startShown ? 1 : 0}, {"interactable", startShown}}}},
                      {{"type", "PanelBase"}, {"id", 12},
                       {"fields", {{"_uiAnimElements", refs}, {"_timeDelayHide", timeDelayHide},
                                   {"_onShow", Wired(31, "Showed")}, {"_onHide", Wired(31, "Hidden")}}}}})},
                  {"children", elements}},
                 {{"name", "Recorder"}, {"id", 30},
                  {"components", json::array({{{"type", "PanelBaseTest.Recorder"}, {"id", 31}}})}}})}}})}};
        engine::Documents::LoadScene(doc, *engine::World::Get().ActiveScene(), "panel");
        // Anything logged during loading fails the test here, with the first entry as its message,
        // before the scene is searched.
        ASSERT_TRUE(Logged().Entries().empty()) << Logged().Entries().front().text;
        auto* root = engine::SceneObject::Find("Screens")->GetTransform();
        panel = root->Find("Panel")->Owner()->GetComponent<PanelBase>();
        group = panel->GetComponent<engine::ui::CanvasGroup>();
        layer = root->Find("Panel/Layer")->Owner()->GetComponent<engine::ui::Canvas>();
        spare = root->Find("Panel/Spare")->Owner()->GetComponent<engine::ui::Canvas>();
        recorder = root->Find("Recorder")->Owner()->GetComponent<PanelRecorder>();
        // The first two events are static and outlive this fixture, whose pointer the lambdas
        // hold; the reset registered in PanelBase.cpp is what empties them.
        PanelBase::OnEventShow += [this] { recorder->calls.push_back("OnEventShow"); };
        PanelBase::OnEventHide += [this] { recorder->calls.push_back("OnEventHide"); };
        panel->OnHideAction += [this] { recorder->calls.push_back("OnHideAction"); };
    }

    // Visible and Gone each require all three switches to agree, so they are not opposites: a
    // half-switched panel is neither.
    bool Visible() const { return group->Interactable() && group->GetAlpha() == 1 && layer->Enabled(); }
    bool Gone() const { return !group->Interactable() && group->GetAlpha() == 0 && !layer->Enabled(); }
    // The callback writes to the same list as the events, which makes its place among them
    // testable.
    IShowHide::Callback Note(const std::string& what) {
        return [this, what] { recorder->calls.push_back(what); };
    }
    // Returns the list and empties it, so a bare call just discards what was noted so far.
    std::vector<std::string> Calls() {
        auto out = recorder->calls;
        recorder->calls.clear();
        return out;
    }

    PanelBase* panel = nullptr;
    engine::ui::CanvasGroup* group = nullptr;
    engine::ui::Canvas* layer = nullptr;
    engine::ui::Canvas* spare = nullptr;
    PanelRecorder* recorder = nullptr;
};

// Neither panel has had Show or Hide called, so the answer can come only from the canvas group as
// laid out.
TEST_F(PanelBaseTest, CountsAsShownWhenLaidOutInteractable) {
    Build({}, 0, true);
    EXPECT_TRUE(panel->IsShow());
    engine::Documents::LoadScene(
        json::parse(R"({"objects": [{"name": "Other", "rect": true, "components": [
            {"type": "engine.ui.CanvasGroup", "fields": {"interactable": false}}, {"type": "PanelBase"}]}]})"),
        *engine::World::Get().ActiveScene(), "other");
    EXPECT_FALSE(engine::SceneObject::Find("Other")->GetComponent<PanelBase>()->IsShow());
}

TEST_F(PanelBaseTest, ShowWithoutAnimationsShowsAtOnceAndCallsBackOnTheNextUpdate) {
    Build({}, 0);
    panel->Show(Note("callback"));

    EXPECT_TRUE(panel->IsShow());
    EXPECT_TRUE(Visible());
    // Spare sat on an inactive object when the parts were fetched, so a show leaves it off.
    EXPECT_FALSE(spare->Enabled());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"onShow", "OnEventShow"}));

    // The wait is 0 without elements, yet the callback still goes through a tween and comes with
    // the next frame, not within Show.
    Frame();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"callback"}));
    // A further second shows that the callback does not come twice.
    Run(1);
    EXPECT_TRUE(Calls().empty());
}

// The hide delay of 2 must play no part in a show. The checks at 0.45 s and 0.55 s lie on either
// side of the longer element's 0.5 s.
TEST_F(PanelBaseTest, ShowCallsBackAfterTheLongestElement) {
    Build({0.25f, 0.5f}, 2);
    panel->Show(Note("callback"));
    // Discards the events raised by the show, leaving the callback as the only entry to look for.
    Calls();
    Run(0.45f);
    EXPECT_TRUE(Calls().empty());
    Run(0.1f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"callback"}));
}

// One row of the timing table: durations and hide delay go in, the expected wait comes out, all in
// seconds.
struct HideCase {
    std::vector<float> durations;
    float timeDelayHide;
    float hideTime;
};
// gtest picks this overload up by argument lookup and prints the row with it when a check fails,
// in place of raw bytes.
void PrintTo(const HideCase& c, std::ostream* os) {
    *os << c.durations.size() << " elements, delay " << c.timeDelayHide << ": " << c.hideTime << " s";
}

// Adds the table row to the panel fixture, so each row runs as its own test on a newly built
// scene.
class PanelHideTimeTest : public PanelBaseTest, public ::testing::WithParamInterface<HideCase> {};

TEST_P(PanelHideTimeTest, TakesTheLongerOfItsElementsAndItsDelay) {
    const HideCase& c = GetParam();
    Build(c.durations, c.timeDelayHide, true);

    panel->Hide(Note("callback"));
    EXPECT_FALSE(panel->IsShow());
    // The hide events go out at the call; the panel stays usable while its elements leave.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"onHide", "OnEventHide", "OnHideAction"}));
    EXPECT_TRUE(Visible());

    // The panel is looked at 0.05 s before and 0.05 s after the expected end: for a row of 0.5 s,
    // at 0.45 s and 0.55 s.
    Run(c.hideTime - 0.05f);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(Visible());
    Run(0.1f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"callback"}));
    EXPECT_TRUE(Gone());
}

// The rows cover a delay that outlasts the element, no delay at all, two elements of which the
// longer beats the delay, and a delay with no elements.
INSTANTIATE_TEST_SUITE_P(PanelBase, PanelHideTimeTest,
                         ::testing::Values(HideCase{{0.25f}, 1, 1}, HideCase{{0.25f}, 0, 0.25f},
                                           HideCase{{0.25f, 0.5f}, 0.3f, 0.5f}, HideCase{{}, 0.4f, 0.4f}));

// Hide has no guard against repeats, so the second call waits the full 0.5 s again before its
// callback, although there is nothing left to take away.
TEST_F(PanelBaseTest, HidingAHiddenPanelRaisesEverythingAgain) {
    Build({0.25f}, 0.5f, true);
    panel->Hide();
    Run(1);
    ASSERT_TRUE(Gone());
    Calls();

    panel->Hide(Note("callback"));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"onHide", "OnEventHide", "OnHideAction"}));
    Run(0.45f);
    EXPECT_TRUE(Calls().empty());
    Run(0.1f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"callback"}));
    EXPECT_TRUE(Gone());
}

// Each call is followed by two seconds at time scale 0, more than either wait, and only the events
// raised within the calls appear. Once time moves, the show's 0.25 s ends within the first 0.3 s
// and the hide's 0.5 s within the next, at 0.6 s in all.
TEST_F(PanelBaseTest, CallbacksWaitWhileTheTimeScaleIsZero) {
    Build({0.25f}, 0.5f);
    engine::Time::SetScale(0);
    panel->Show(Note("shown"));
    Run(2);
    panel->Hide(Note("hidden"));
    Run(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"onShow", "OnEventShow", "onHide", "OnEventHide", "OnHideAction"}));
    EXPECT_TRUE(Visible());

    engine::Time::SetScale(1);
    Run(0.3f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"shown"}));
    Run(0.3f);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"hidden"}));
    EXPECT_TRUE(Gone());
}

// The hide is due at 1 s. The show made at 0.5 s is due at 0.75 s, so its callback comes first;
// the hide's timer then finds _isShow true and leaves the panel alone.
TEST_F(PanelBaseTest, AShowBeforeAnEarlierHideEndsKeepsThePanelShown) {
    Build({0.25f}, 1, true);
    panel->Hide(Note("hidden"));
    Run(0.5f);
    panel->Show(Note("shown"));
    Calls();

    Run(1);
    // Both callers hear their call end; the panel stays as the later call left it.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_TRUE(panel->IsShow());
    EXPECT_TRUE(Visible());

    // A hide that is still the last word takes the panel away as before.
    panel->Hide();
    Run(1.1f);
    EXPECT_TRUE(Gone());
}

// The hide's lambda would touch the destroyed panel if it ran. One second is twice its wait, and
// in that time nothing is called and nothing is logged.
TEST_F(PanelBaseTest, ADestroyedPanelDropsItsPendingCallbacks) {
    Build({0.25f}, 0.5f, true);
    panel->Hide(Note("hidden"));
    recorder->calls.clear();
    engine::Object::Destroy(panel->Owner());
    Run(1);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(Logged().Entries().empty());
}

}  // namespace

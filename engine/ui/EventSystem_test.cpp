/*
 * Feeds touches and mouse input through whole frames and checks which interface object receives
 * the press, release, click, enter and exit. The fixture builds one canvas before each test; a
 * test puts buttons or panels on it, attaches counters to the buttons' click events, sends input,
 * runs frames and then reads the counters. Stacking order, canvas groups, raycasters and nested
 * canvases are varied to show what catches a touch and what lets it through. Counters run on
 * through a test, so a second tap is judged against the earlier total.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/testkit/EngineTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UITestScene.h"

namespace engine::ui {
namespace {

using namespace testing;

class UiEventSystemTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
    }
    // Counts the clicks of a button.
    int* Count(Button* b) {
        // Each counter has its own allocation because the listener keeps a raw pointer to it.
        // Growing the vector moves the owners but not the integers, so pointers given out earlier
        // stay valid.
        counts.push_back(std::make_unique<int>(0));
        int* n = counts.back().get();
        b->onClick().AddListener([n] { ++*n; });
        return n;
    }
    // Two frames run after the tap, so a release handled one frame after its press is still
    // delivered before the caller reads a counter.
    void TapAt(Vector2 p) {
        Input::Tap(0, p);
        Frame();
        Frame();
    }
    Canvas* canvas = nullptr;
    std::vector<std::unique_ptr<int>> counts;
};

TEST_F(UiEventSystemTest, TapReachesTheTopmostSibling) {
    // A covers 100 to 300 and B 150 to 350 on both axes. The point (200, 200) is in both, so the
    // later sibling B gets it; (120, 120) is in A alone.
    Button* a = MakeButton(canvas->transform(), "A", {100, 100, 200, 200});
    Button* b = MakeButton(canvas->transform(), "B", {150, 150, 200, 200});
    int* na = Count(a);
    int* nb = Count(b);
    TapAt({200, 200});
    EXPECT_EQ(*na, 0);
    EXPECT_EQ(*nb, 1);
    TapAt({120, 120});
    EXPECT_EQ(*na, 1);
    EXPECT_EQ(*nb, 1);

    // Moving A last puts it on top.
    a->transform()->SetAsLastSibling();
    TapAt({200, 200});
    EXPECT_EQ(*na, 2);
}

TEST_F(UiEventSystemTest, RotatedControlsAreHitWhereTheyAreDrawn) {
    Button* b = MakeButton(canvas->transform(), "Needle", {0, 0, 200, 50});
    // Pivoting on the centre keeps the button around (500, 500) when it turns. It covered x 400 to
    // 600 and y 475 to 525 before the turn, and x 475 to 525 and y 400 to 600 after it. So (580,
    // 500) would hit only the unrotated shape and (500, 580) only the rotated one.
    RectOf(b)->pivot({0.5f, 0.5f});
    RectOf(b)->anchoredPosition({500, 500});
    b->transform()->localEulerAngles({0, 0, 90});  // now 50 wide and 200 high
    int* n = Count(b);
    TapAt({580, 500});
    EXPECT_EQ(*n, 0);
    TapAt({500, 580});
    EXPECT_EQ(*n, 1);
}

TEST_F(UiEventSystemTest, HigherSortingOrderWinsOverHierarchy) {
    Canvas* front = MakeCanvas("Front", 5);
    Canvas* back = MakeCanvas("Back", 1);  // later in the hierarchy, lower order
    int* nf = Count(MakeButton(front->transform(), "Button", {0, 0, 300, 300}));
    int* nb = Count(MakeButton(back->transform(), "Button", {0, 0, 300, 300}));
    TapAt({50, 50});
    EXPECT_EQ(*nf, 1);
    EXPECT_EQ(*nb, 0);
    // Going from 5 to 0 puts this canvas below the other one's 1. The same tap now reaches the
    // back button, so a change of order must take effect without rebuilding anything.
    front->sortingOrder(0);
    TapAt({50, 50});
    EXPECT_EQ(*nb, 1);
}

TEST_F(UiEventSystemTest, ClickOnlyWhenReleasedOverThePressedControl) {
    Button* a = MakeButton(canvas->transform(), "A", {0, 0, 100, 100});
    int* n = Count(a);
    Input::TouchDown(3, {50, 50});
    Frame();
    // The move and the release come before the same frame, so the release must be judged at (500,
    // 500), outside the button's square of 0 to 100.
    Input::TouchMove(3, {500, 500});
    Input::TouchUp(3);
    Frame();
    Frame();
    EXPECT_EQ(*n, 0);
    // Sliding off and back before lifting still clicks.
    Input::TouchDown(3, {50, 50});
    // Press and move share a frame here, yet the press must count at (50, 50), where the finger
    // went down. Judged at (500, 500) it would find no button, and the later release could not
    // click.
    Input::TouchMove(3, {500, 500});
    Frame();
    Input::TouchMove(3, {60, 60});
    Frame();
    Input::TouchUp(3);
    Frame();
    EXPECT_EQ(*n, 1);
}

// A panel drawn over a button: what the panel's group says decides whether the tap reaches.
struct BlockCase {
    // Used as the suffix of the test's name, so it has to be unique within the suite and made of
    // letters, digits or underscores.
    const char* name;
    // A plain function pointer, so the lambdas given for it cannot capture anything; all they work
    // on is the panel passed in.
    void (*setUp)(GameObject* panel);
    bool underneathClicks;
};

// GoogleTest finds this by argument type and prints the case's name in messages instead of its raw
// bytes.
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class UiPanelOverButton : public UiEventSystemTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(UiPanelOverButton, DecidesWhereTheTapGoes) {
    int* below = Count(MakeButton(canvas->transform(), "Below", {0, 0, 400, 400}));
    // Made after the button under the same parent, the panel is the later sibling and so lies on
    // top.
    GameObject* panel = MakeFull(canvas->transform(), "Panel");
    panel->AddComponent<Image>();
    panel->AddComponent<CanvasGroup>();
    // Runs after both components are added, since the cases fetch the Image or CanvasGroup and use
    // the pointer without a null check.
    GetParam().setUp(panel);
    TapAt({100, 100});
    EXPECT_EQ(*below, GetParam().underneathClicks ? 1 : 0);
}

// The first case changes nothing and shows that a plain panel swallows the tap. Each other case
// changes one thing: losing interactability or alpha leaves the panel catching touches, while the
// remaining four take it out of the raycast and let the button click.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiPanelOverButton,
    ::testing::Values(
        BlockCase{"OpaquePanelSwallows", [](GameObject*) {}, false},
        // Not interactable still takes the touch: a panel that is hiding keeps catching taps.
        BlockCase{"NotInteractableStillSwallows", [](GameObject* p) { p->GetComponent<CanvasGroup>()->interactable(false); },
                  false},
        BlockCase{"AlphaZeroStillSwallows", [](GameObject* p) { p->GetComponent<CanvasGroup>()->alpha(0); }, false},
        BlockCase{"LettingTouchesThrough", [](GameObject* p) { p->GetComponent<CanvasGroup>()->blocksRaycasts(false); },
                  true},
        BlockCase{"DisabledNestedCanvas", [](GameObject* p) { p->AddComponent<Canvas>()->enabled(false); }, true},
        BlockCase{"InactivePanel", [](GameObject* p) { p->SetActive(false); }, true},
        BlockCase{"GraphicNotARaycastTarget", [](GameObject* p) { p->GetComponent<Image>()->raycastTarget(false); },
                  true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(UiEventSystemTest, NonInteractableGroupBlocksItsButtons) {
    GameObject* panel = MakeFull(canvas->transform(), "Panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    int* n = Count(MakeButton(panel->transform(), "Button", {0, 0, 100, 100}));
    group->interactable(false);
    TapAt({50, 50});
    EXPECT_EQ(*n, 0);
    group->interactable(true);
    TapAt({50, 50});
    EXPECT_EQ(*n, 1);
    // A group further up counts too.
    auto* outer = canvas->gameObject()->AddComponent<CanvasGroup>();
    // The panel's own group is interactable again by now, so this outer group alone must keep the
    // count at 1.
    outer->interactable(false);
    TapAt({50, 50});
    EXPECT_EQ(*n, 1);
    // Unless the inner group ignores its parents.
    group->ignoreParentGroups(true);
    TapAt({50, 50});
    EXPECT_EQ(*n, 2);
}

TEST_F(UiEventSystemTest, DisabledRootCanvasAndCanvasWithoutRaycasterTakeNoTouches) {
    int* n = Count(MakeButton(canvas->transform(), "Button", {0, 0, 100, 100}));
    // A fade overlay over everything, without a raycaster, lets touches through.
    Canvas* overlay = MakeCanvas("Overlay", 1000, false);
    // The curtain fills a canvas sorted at 1000, far above the button's, so the missing raycaster
    // is the only reason the tap gets past it.
    MakeFull(overlay->transform(), "Curtain")->AddComponent<Image>();
    TapAt({50, 50});
    EXPECT_EQ(*n, 1);
    canvas->enabled(false);
    TapAt({50, 50});
    EXPECT_EQ(*n, 1);
}

TEST_F(UiEventSystemTest, RaycasterAddedAtRunTimeMakesABackgroundCatchTouches) {
    int* n = Count(MakeButton(canvas->transform(), "Button", {0, 0, 100, 100}));
    Canvas* top = MakeCanvas("Popups", 10, false);
    GameObject* background = MakeFull(top->transform(), "PopupBackground");
    background->AddComponent<Image>();
    TapAt({50, 50});
    EXPECT_EQ(*n, 1);
    // Waking up, the raycaster finds no canvas on this object and adds one. The Popups canvas
    // above still has no raycaster, so the background catches touches through its own.
    background->AddComponent<GraphicRaycaster>();
    ASSERT_NE(background->GetComponent<Canvas>(), nullptr);  // it became a nested canvas
    EXPECT_FALSE(background->GetComponent<Canvas>()->isRootCanvas());
    TapAt({50, 50});
    EXPECT_EQ(*n, 1);
    // An unchanged counter could also mean that the tap hit nothing; this shows that the
    // background took it.
    EXPECT_EQ(EventSystem::Raycast({50, 50}).gameObject, background);
}

TEST_F(UiEventSystemTest, PointerOverUiByFingerAsksTheSameRaycast) {
    MakeButton(canvas->transform(), "Button", {0, 0, 100, 100});
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
    // Finger 7 lands on the button and finger 8 on an empty part of the canvas. Finger 9 is never
    // put down, and asking about it must answer false.
    Input::TouchDown(7, {50, 50});
    Input::TouchDown(8, {500, 500});
    Frame();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject(7));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(8));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(9));
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());  // the first finger
    auto hits = EventSystem::RaycastAll({50, 50});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject->name(), "Button");
    EXPECT_TRUE(EventSystem::RaycastAll({-5, 50}).empty());  // off the screen
}

// Writes all five kinds of event into one list, so a test can check their order relative to each
// other as well as their number.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerClickHandler {
    RINGLET_TYPE(Recorder, Behaviour)
public:
    std::vector<std::string> events;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
};
RINGLET_DEFINE_TYPE(Recorder, "Tests.Recorder") {}

TEST_F(UiEventSystemTest, PointerHandlersHearPressLeaveReturnAndRelease) {
    GameObject* target = MakeBox(canvas->transform(), "Target", {0, 0, 100, 100});
    target->AddComponent<Image>();
    auto* rec = target->AddComponent<Recorder>();
    // The image is on a child: events reach the handler on the parent.
    GameObject* icon = MakeBox(target->transform(), "Icon", {10, 10, 20, 20});
    icon->AddComponent<Image>();

    // The press lands on the icon, which covers 10 to 30 and has no handler, so it goes up to the
    // recorder. The finger comes back at (50, 50), on the target's own image. Press and release
    // thus hit different graphics, but both lead to the same handler, so a click is due.
    Input::TouchDown(1, {15, 15});
    Frame();
    Input::TouchMove(1, {500, 500});
    Frame();
    Input::TouchMove(1, {50, 50});
    Frame();
    Input::TouchUp(1);
    Frame();
    // Coming back with the finger still held gives a second enter but no second down. The last
    // exit follows from lifting the finger, which ends its stay over the object.
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "down", "exit", "enter", "up", "click", "exit"}));

    // Only active and enabled behaviours are asked to handle events, so the recorder stays silent
    // although its image is still under the tap.
    rec->enabled(false);
    rec->events.clear();
    TapAt({50, 50});
    EXPECT_TRUE(rec->events.empty());
}

TEST_F(UiEventSystemTest, AThrowingListenerIsLoggedAndTheFrameGoesOn) {
    Button* b = MakeButton(canvas->transform(), "Button", {0, 0, 100, 100});
    b->onClick().AddListener([] { throw std::runtime_error("boom"); });
    int* n = Count(MakeButton(canvas->transform(), "Other", {200, 0, 100, 100}));
    // The listener throws inside this call. If the exception left the frame it would end the test
    // here; the tap on the other button then shows that delivery still works.
    TapAt({50, 50});
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "boom"));
    TapAt({250, 50});
    EXPECT_EQ(*n, 1);
}

TEST_F(UiEventSystemTest, MouseClicksWhenNoFingerIsDown) {
    int* n = Count(MakeButton(canvas->transform(), "Button", {0, 0, 100, 100}));
    Input::MouseMove({50, 50});
    Input::MouseDown();
    // Press and release both come before the first frame, and neither may be lost if the click is
    // to count.
    Input::MouseUp();
    Frame();
    Frame();
    EXPECT_EQ(*n, 1);
    // Unlike a lifted finger, the mouse stays where it is after its release and is still over the
    // button.
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
}

TEST_F(UiEventSystemTest, DisabledEventSystemDeliversNothing) {
    int* n = Count(MakeButton(canvas->transform(), "Button", {0, 0, 100, 100}));
    EventSystem::enabled(false);
    TapAt({50, 50});
    EXPECT_EQ(*n, 0);
    // Direct raycasts come back empty too, even though the button still lies under the point.
    EXPECT_TRUE(EventSystem::RaycastAll({50, 50}).empty());
}

}  // namespace
}  // namespace engine::ui

/*
 * Drives the dispatcher from the outside: the tests put touches or mouse input into Input, run
 * frames and check which controls were clicked or which events were heard. The fixture gives each
 * test a canvas, click counters and a tap helper. The cases cover which graphic wins a touch, what
 * blocks or lets it through, when a press becomes a click, and how the hit test queries answer.
 */
#include "engine/ui/PointerDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/testkit/EngineTest.h"
#include "engine/testkit/UITestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"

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
        // Each counter has its own allocation, so the pointer held by the listener stays valid
        // when the vector grows.
        counts.push_back(std::make_unique<int>(0));
        int* n = counts.back().get();
        b->OnClick().AddListener([n] { ++*n; });
        return n;
    }
    // A touch has one phase per frame, so press and release need a frame each.
    void TapAt(Vector2 p) {
        Input::Tap(0, p);
        Frame();
        Frame();
    }
    Canvas* canvas = nullptr;
    std::vector<std::unique_ptr<int>> counts;
};

// A covers 100 to 300 on both axes and B 150 to 350. (200, 200) lies in both and goes to B, the
// later sibling; (120, 120) lies only in A.
TEST_F(UiEventSystemTest, TapReachesTheTopmostSibling) {
    Button* a = MakeButton(canvas->GetTransform(), "A", {100, 100, 200, 200});
    Button* b = MakeButton(canvas->GetTransform(), "B", {150, 150, 200, 200});
    int* na = Count(a);
    int* nb = Count(b);
    TapAt({200, 200});
    EXPECT_EQ(*na, 0);
    EXPECT_EQ(*nb, 1);
    TapAt({120, 120});
    EXPECT_EQ(*na, 1);
    EXPECT_EQ(*nb, 1);

    // Moving A last puts it on top.
    a->GetTransform()->MoveToLast();
    TapAt({200, 200});
    EXPECT_EQ(*na, 2);
}

// Centred on (500, 500), the turned button covers x 475 to 525 and y 400 to 600. (580, 500) would
// hit it only if the rotation were ignored.
TEST_F(UiEventSystemTest, RotatedControlsAreHitWhereTheyAreDrawn) {
    Button* b = MakeButton(canvas->GetTransform(), "Needle", {0, 0, 200, 50});
    RectOf(b)->SetPivot({0.5f, 0.5f});
    RectOf(b)->SetAnchorOffset({500, 500});
    b->GetTransform()->SetLocalAngles({0, 0, 90});  // now 50 wide and 200 high
    int* n = Count(b);
    TapAt({580, 500});
    EXPECT_EQ(*n, 0);
    TapAt({500, 580});
    EXPECT_EQ(*n, 1);
}

// The two buttons cover the same area, so only the sorting order decides: 5 beats 1, then 1 beats
// 0 once the front canvas is lowered.
TEST_F(UiEventSystemTest, HigherSortingOrderWinsOverHierarchy) {
    Canvas* front = MakeCanvas("Front", 5);
    Canvas* back = MakeCanvas("Back", 1);  // later in the hierarchy, lower order
    int* nf = Count(MakeButton(front->GetTransform(), "Button", {0, 0, 300, 300}));
    int* nb = Count(MakeButton(back->GetTransform(), "Button", {0, 0, 300, 300}));
    TapAt({50, 50});
    EXPECT_EQ(*nf, 1);
    EXPECT_EQ(*nb, 0);
    front->SetSortingOrder(0);
    TapAt({50, 50});
    EXPECT_EQ(*nb, 1);
}

// At (500, 500) nothing is hit, so the release finds no click handler to match the pressed button.
TEST_F(UiEventSystemTest, ClickOnlyWhenReleasedOverThePressedControl) {
    Button* a = MakeButton(canvas->GetTransform(), "A", {0, 0, 100, 100});
    int* n = Count(a);
    Input::TouchDown(3, {50, 50});
    Frame();
    Input::TouchMove(3, {500, 500});
    Input::TouchUp(3);
    Frame();
    Frame();
    EXPECT_EQ(*n, 0);
    // Sliding off and back before lifting still clicks.
    Input::TouchDown(3, {50, 50});
    Input::TouchMove(3, {500, 500});
    Frame();
    // Leaving the button does not clear the pressed object; only the release does, so coming back
    // to (60, 60) is enough.
    Input::TouchMove(3, {60, 60});
    Frame();
    Input::TouchUp(3);
    Frame();
    EXPECT_EQ(*n, 1);
}

// A panel drawn over a button: what the panel's group says decides whether the tap reaches.
struct BlockCase {
    const char* name;
    // Runs after the panel has its Image and CanvasGroup, so a case can change either one.
    void (*setUp)(SceneObject* panel);
    bool underneathClicks;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BlockCase; it makes a failure show the case name.
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class UiPanelOverButton : public UiEventSystemTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(UiPanelOverButton, DecidesWhereTheTapGoes) {
    int* below = Count(MakeButton(canvas->GetTransform(), "Below", {0, 0, 400, 400}));
    // Added after the button and covering the whole canvas, so its image is the topmost graphic at
    // (100, 100).
    SceneObject* panel = MakeFull(canvas->GetTransform(), "Panel");
    panel->AddComponent<Image>();
    panel->AddComponent<CanvasGroup>();
    GetParam().setUp(panel);
    TapAt({100, 100});
    EXPECT_EQ(*below, GetParam().underneathClicks ? 1 : 0);
}

// The first case changes nothing and is the baseline; the others change one setting each. The
// names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiPanelOverButton,
    ::testing::Values(
        BlockCase{"OpaquePanelSwallows", [](SceneObject*) {}, false},
        // Not interactable still takes the touch: a panel that is hiding keeps catching taps.
        BlockCase{"NotInteractableStillSwallows", [](SceneObject* p) { p->GetComponent<CanvasGroup>()->SetInteractable(false); },
                  false},
        BlockCase{"AlphaZeroStillSwallows", [](SceneObject* p) { p->GetComponent<CanvasGroup>()->SetAlpha(0); }, false},
        BlockCase{"LettingTouchesThrough", [](SceneObject* p) { p->GetComponent<CanvasGroup>()->SetBlocksTouches(false); },
                  true},
        BlockCase{"DisabledNestedCanvas", [](SceneObject* p) { p->AddComponent<Canvas>()->SetEnabled(false); }, true},
        BlockCase{"InactivePanel", [](SceneObject* p) { p->SetActive(false); }, true},
        BlockCase{"GraphicNotARaycastTarget", [](SceneObject* p) { p->GetComponent<Image>()->SetTouchTarget(false); },
                  true}),
    [](const auto& p) { return std::string(p.param.name); });

// The count goes 0, 1, 1, 2: blocked by its own group, allowed, blocked by the outer group while
// the inner one is still interactable, then allowed again when the inner group stops listening to
// its parents.
TEST_F(UiEventSystemTest, NonInteractableGroupBlocksItsButtons) {
    SceneObject* panel = MakeFull(canvas->GetTransform(), "Panel");
    auto* group = panel->AddComponent<CanvasGroup>();
    int* n = Count(MakeButton(panel->GetTransform(), "Button", {0, 0, 100, 100}));
    group->SetInteractable(false);
    TapAt({50, 50});
    EXPECT_EQ(*n, 0);
    group->SetInteractable(true);
    TapAt({50, 50});
    EXPECT_EQ(*n, 1);
    // A group further up counts too.
    auto* outer = canvas->Owner()->AddComponent<CanvasGroup>();
    outer->SetInteractable(false);
    TapAt({50, 50});
    EXPECT_EQ(*n, 1);
    // Unless the inner group ignores its parents.
    group->SetIgnoreParentGroups(true);
    TapAt({50, 50});
    EXPECT_EQ(*n, 2);
}

// The curtain's canvas has order 1000, far above the button's, so the first click shows that order
// alone does not make a canvas take touches. Once the button's own canvas is disabled the count
// stays at 1.
TEST_F(UiEventSystemTest, DisabledRootCanvasAndCanvasWithoutRaycasterTakeNoTouches) {
    int* n = Count(MakeButton(canvas->GetTransform(), "Button", {0, 0, 100, 100}));
    // A fade overlay over everything, without a raycaster, lets touches through.
    Canvas* overlay = MakeCanvas("Overlay", 1000, false);
    MakeFull(overlay->GetTransform(), "Curtain")->AddComponent<Image>();
    TapAt({50, 50});
    EXPECT_EQ(*n, 1);
    canvas->SetEnabled(false);
    TapAt({50, 50});
    EXPECT_EQ(*n, 1);
}

// The same tap is made before and after the hit tester is added: first it passes through the
// background to the button, then it stops there and the count stays at 1.
TEST_F(UiEventSystemTest, RaycasterAddedAtRunTimeMakesABackgroundCatchTouches) {
    int* n = Count(MakeButton(canvas->GetTransform(), "Button", {0, 0, 100, 100}));
    Canvas* top = MakeCanvas("Popups", 10, false);
    SceneObject* background = MakeFull(top->GetTransform(), "PopupBackground");
    background->AddComponent<Image>();
    TapAt({50, 50});
    EXPECT_EQ(*n, 1);
    background->AddComponent<HitTester>();
    // An assertion that ends the test, because the next line uses the canvas.
    ASSERT_NE(background->GetComponent<Canvas>(), nullptr);  // it became a nested canvas
    EXPECT_FALSE(background->GetComponent<Canvas>()->IsRootCanvas());
    TapAt({50, 50});
    EXPECT_EQ(*n, 1);
    EXPECT_EQ(PointerDispatcher::HitTest({50, 50}).object, background);
}

// Finger 7 is over the button, finger 8 over an empty part of the screen, and finger 9 is not down
// at all, which must also answer no.
TEST_F(UiEventSystemTest, PointerOverUiByFingerAsksTheSameRaycast) {
    MakeButton(canvas->GetTransform(), "Button", {0, 0, 100, 100});
    EXPECT_FALSE(PointerDispatcher::IsPointerOverUi());
    Input::TouchDown(7, {50, 50});
    Input::TouchDown(8, {500, 500});
    Frame();
    EXPECT_TRUE(PointerDispatcher::IsPointerOverUi(7));
    EXPECT_FALSE(PointerDispatcher::IsPointerOverUi(8));
    EXPECT_FALSE(PointerDispatcher::IsPointerOverUi(9));
    EXPECT_TRUE(PointerDispatcher::IsPointerOverUi());  // the first finger
    auto hits = PointerDispatcher::HitTestAll({50, 50});
    // Checked with an assert so that hits[0] is not read from an empty list.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object->GetName(), "Button");
    EXPECT_TRUE(PointerDispatcher::HitTestAll({-5, 50}).empty());  // off the screen
}

// Writes down the pointer events it hears in order, so a test can compare the whole sequence at
// once.
class Recorder : public LifecycleComponent,
                 public IPressReceiver,
                 public IReleaseReceiver,
                 public IEnterReceiver,
                 public IExitReceiver,
                 public IClickReceiver {
    RINGLET_TYPE(Recorder, LifecycleComponent)
public:
    std::vector<std::string> events;
    void OnPressed(PointerEvent&) override { events.push_back("down"); }
    void OnReleased(PointerEvent&) override { events.push_back("up"); }
    void OnEntered(PointerEvent&) override { events.push_back("enter"); }
    void OnExited(PointerEvent&) override { events.push_back("exit"); }
    void OnClicked(PointerEvent&) override { events.push_back("click"); }
};
RINGLET_DEFINE_TYPE(Recorder, "Tests.Recorder") {}

// The press lands on the icon, which covers 10 to 30, and the release at (50, 50) on the target
// itself. Both lead to the recorder's object, so it counts as a click. The last exit comes from
// lifting the finger.
TEST_F(UiEventSystemTest, PointerHandlersHearPressLeaveReturnAndRelease) {
    SceneObject* target = MakeBox(canvas->GetTransform(), "Target", {0, 0, 100, 100});
    target->AddComponent<Image>();
    auto* rec = target->AddComponent<Recorder>();
    // The image is on a child: events reach the handler on the parent.
    SceneObject* icon = MakeBox(target->GetTransform(), "Icon", {10, 10, 20, 20});
    icon->AddComponent<Image>();

    Input::TouchDown(1, {15, 15});
    Frame();
    Input::TouchMove(1, {500, 500});
    Frame();
    Input::TouchMove(1, {50, 50});
    Frame();
    Input::TouchUp(1);
    Frame();
    EXPECT_EQ(rec->events, (std::vector<std::string>{"enter", "down", "exit", "enter", "up", "click", "exit"}));

    // A disabled component must hear nothing, though its object still has a graphic under the tap.
    rec->SetEnabled(false);
    rec->events.clear();
    TapAt({50, 50});
    EXPECT_TRUE(rec->events.empty());
}

// The exception must not escape from the frame: it ends up in the error log, and a later tap on
// the other button, which covers x 200 to 300, still counts.
TEST_F(UiEventSystemTest, AThrowingListenerIsLoggedAndTheFrameGoesOn) {
    Button* b = MakeButton(canvas->GetTransform(), "Button", {0, 0, 100, 100});
    b->OnClick().AddListener([] { throw std::runtime_error("boom"); });
    int* n = Count(MakeButton(canvas->GetTransform(), "Other", {200, 0, 100, 100}));
    TapAt({50, 50});
    EXPECT_TRUE(Logged().ContainsSubstring(LogLevel::Error, "boom"));
    TapAt({250, 50});
    EXPECT_EQ(*n, 1);
}

TEST_F(UiEventSystemTest, MouseClicksWhenNoFingerIsDown) {
    int* n = Count(MakeButton(canvas->GetTransform(), "Button", {0, 0, 100, 100}));
    Input::MouseMove({50, 50});
    Input::MouseDown();
    Input::MouseUp();
    Frame();
    Frame();
    EXPECT_EQ(*n, 1);
    // Unlike a lifted finger, the mouse is still over the button after its release.
    EXPECT_TRUE(PointerDispatcher::IsPointerOverUi());
}

// Both ways in are checked: no click is delivered, and a direct hit test over the button comes
// back empty.
TEST_F(UiEventSystemTest, DisabledEventSystemDeliversNothing) {
    int* n = Count(MakeButton(canvas->GetTransform(), "Button", {0, 0, 100, 100}));
    PointerDispatcher::SetEnabled(false);
    TapAt({50, 50});
    EXPECT_EQ(*n, 0);
    EXPECT_TRUE(PointerDispatcher::HitTestAll({50, 50}).empty());
}

}  // namespace
}  // namespace engine::ui

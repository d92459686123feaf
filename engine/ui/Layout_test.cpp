/*
 * Builds small canvases and checks the rectangles that grids, size fitters, aspect fitters and
 * clip masks produce, with expected numbers that can be worked out by hand. Most cases read the
 * geometry straight after a setter; the fitter on a grid needs an explicit layout pass, and the
 * clicks need frames. The aspect modes run as one parameterized test over a table of cases.
 */
#include <gtest/gtest.h>

#include "engine/testkit/EngineTest.h"
#include "engine/testkit/UITestScene.h"
#include "engine/ui/AspectKeeper.h"
#include "engine/ui/FitToContent.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectClip.h"

namespace engine::ui {
namespace {

using namespace testing;

class UiLayoutTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
    }
    // The cells exist before the grid component is added, and the caller sets cell size and
    // spacing afterwards.
    GridLayout* Grid(Rect r, int children) {
        SceneObject* go = MakeBox(canvas->GetTransform(), "Grid", r);
        for (int i = 0; i < children; ++i) SceneObject::CreateUI("Cell" + std::to_string(i), go->GetTransform());
        return go->AddComponent<GridLayout>();
    }
    Canvas* canvas = nullptr;
};

TEST_F(UiLayoutTest, GridFillsRowsFromTheTopLeft) {
    // Six columns by three rows of square cells with the extra width in the spacing.
    GridLayout* grid = Grid({0, 0, 1200, 300}, 18);
    grid->SetCellSize({90, 90});
    grid->SetSpacing({100, 10});
    // Six columns need 6 × 90 + 5 × 100 = 1040 of the 1200 width; a seventh would need 1230.
    EXPECT_EQ(grid->ColumnCount(), 6);
    EXPECT_EQ(grid->RowCount(), 3);
    auto cell = [&](int i) { return RectOf(grid->GetTransform()->GetChild(i)->Owner()); };
    // Offsets point to the cell's centre, measured from the top left with y going down as
    // negative, so the first 90 × 90 cell sits at (45, -45).
    EXPECT_EQ(cell(0)->AnchorOffset(), (Vector2{45, -45}));
    // Cell 7 is column 1, row 1. One step is 90 + 100 = 190 across and 90 + 10 = 100 down, which
    // gives 45 + 190 = 235 and -(45 + 100) = -145.
    EXPECT_EQ(cell(7)->AnchorOffset(), (Vector2{235, -145}));
    EXPECT_EQ(cell(17)->AnchorOffset(), (Vector2{995, -245}));
    EXPECT_EQ(cell(17)->GetRect().Size(), (Vector2{90, 90}));
    // Three rows of 90 and two gaps of 10. The preferred width below assumes a roughly square
    // block of five columns, not the six that fit the present width.
    EXPECT_FLOAT_EQ(grid->PreferredHeight(), 290);
    EXPECT_FLOAT_EQ(grid->PreferredWidth(), 5 * 190 - 100);  // ceil(sqrt 18) = 5 columns
}

TEST_F(UiLayoutTest, GridAlignsItsBlockAndLeavesInactiveChildrenOut) {
    GridLayout* grid = Grid({0, 0, 1200, 300}, 5);
    // Were the fifth cell counted, the row would be 850 wide and the first cell would start at 175
    // instead of 270.
    grid->GetTransform()->GetChild(4)->Owner()->SetActive(false);
    grid->SetCellSize({90, 90});
    grid->SetSpacing({100, 10});
    grid->SetChildAlignment(BoxAlign::MiddleCenter);
    // Four cells in one row: 4 × 90 + 3 × 100 = 660 wide, 90 high.
    auto first = RectOf(grid->GetTransform()->GetChild(0)->Owner());
    // The free space is halved on each axis: (1200 - 660) / 2 = 270 and (300 - 90) / 2 = 105. Half
    // a cell then leads to the centre.
    EXPECT_EQ(first->AnchorOffset(), (Vector2{270 + 45, -105 - 45}));
}

TEST_F(UiLayoutTest, GridWithAFixedColumnCountAndPadding) {
    GridLayout* grid = Grid({0, 0, 1000, 1000}, 5);
    // The first two values pad the width and the last two the height, as the preferred sizes below
    // show.
    grid->SetPadding({10, 10, 20, 20});
    grid->SetConstraint(GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    grid->SetCellSize({100, 50});
    grid->SetSpacing({5, 5});
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_FLOAT_EQ(grid->PreferredWidth(), 10 + 10 + 2 * 100 + 5);
    EXPECT_FLOAT_EQ(grid->PreferredHeight(), 20 + 20 + 3 * 50 + 2 * 5);
    auto last = RectOf(grid->GetTransform()->GetChild(4)->Owner());
    // Cell 4 starts the third row: x is the left padding plus half a cell, and y passes the top
    // padding and two steps of 50 + 5 before half a cell.
    EXPECT_EQ(last->AnchorOffset(), (Vector2{10 + 50, -(20 + 2 * 55) - 25}));

    // A vertical fitter on the grid takes its preferred height.
    auto* fitter = grid->Owner()->AddComponent<FitToContent>();
    fitter->SetVerticalFit(FitMode::PreferredSize);
    LayoutPass::RunNow(RectOf(grid));
    // The height shrinks from 1000 to the preferred 20 + 20 + 150 + 10 = 200.
    EXPECT_FLOAT_EQ(RectOf(grid)->GetRect().height, 200);
}

struct AspectCase {
    const char* name;
    AspectMode mode;
    float ratio;
    Vector2 size;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the raw
// bytes, so it must stay in the namespace of AspectCase.
void PrintTo(const AspectCase& c, std::ostream* os) { *os << c.name; }

// Deriving from the layout fixture gives each case its canvas; the parameter interface adds
// GetParam.
class UiAspectTest : public UiLayoutTest, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(UiAspectTest, SizesTheRectangle) {
    SceneObject* parent = MakeBox(canvas->GetTransform(), "Frame", {0, 0, 400, 200});
    SceneObject* picture = MakeBox(parent->GetTransform(), "Picture", {0, 0, 300, 100});
    auto* fitter = picture->AddComponent<AspectKeeper>();
    fitter->SetAspectRatio(GetParam().ratio);
    fitter->SetAspectMode(GetParam().mode);
    EXPECT_EQ(RectOf(picture)->GetRect().Size(), GetParam().size);
}

// The picture starts at 300 × 100 in a 400 × 200 frame. Width control gives 300 / 1.5 = 200 high,
// and height control gives 100 × 2 = 200 wide. Fitting picks the largest size inside the frame, so
// ratio 4 is bound by the width at 400 × 100, while enveloping covers the frame, so ratio 1 grows
// to 400 × 400. The lambda turns the case names into test names, which must be unique and hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(Modes, UiAspectTest,
                         ::testing::Values(AspectCase{"None", AspectMode::None, 2, {300, 100}},
                                           AspectCase{"WidthControlsHeight", AspectMode::WidthControlsHeight, 1.5f, {300, 200}},
                                           AspectCase{"HeightControlsWidth", AspectMode::HeightControlsWidth, 2, {200, 100}},
                                           AspectCase{"FitInParentTall", AspectMode::FitInParent, 1, {200, 200}},
                                           AspectCase{"FitInParentWide", AspectMode::FitInParent, 4, {400, 100}},
                                           AspectCase{"EnvelopeParent", AspectMode::EnvelopeParent, 1, {400, 400}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(UiLayoutTest, CameraRatioReportedLaterIsAppliedAndNonsenseIsBounded) {
    SceneObject* parent = MakeBox(canvas->GetTransform(), "Frame", {0, 0, 400, 200});
    SceneObject* picture = MakeBox(parent->GetTransform(), "Picture", {0, 0, 300, 100});
    auto* fitter = picture->AddComponent<AspectKeeper>();
    fitter->SetAspectMode(AspectMode::FitInParent);
    fitter->SetAspectRatio(0);  // a camera that has not reported its size
    // A ratio of 0 must not collapse the picture or divide by zero, so some positive height has to
    // remain.
    EXPECT_GT(RectOf(picture)->GetRect().height, 0);
    fitter->SetAspectRatio(320.0f / 570.0f);
    // The ratio is about 0.56, narrower than the frame's 2, so the height of 200 is the bound and
    // the width follows as about 112.3.
    EXPECT_NEAR(RectOf(picture)->GetRect().width, 200 * 320.0f / 570.0f, 1e-3);
}

TEST_F(UiLayoutTest, MaskPaddingHidesAndBlocksWhatLiesOutside) {
    SceneObject* board = MakeBox(canvas->GetTransform(), "Board", {0, 0, 400, 400});
    auto* mask = board->AddComponent<RectClip>();
    mask->SetPadding({0, 300, 0, 0});  // left, bottom, right, top
    int clicks = 0;
    Button* b = MakeButton(board->GetTransform(), "Haptic", {0, 0, 400, 100});
    b->OnClick().AddListener([&] { ++clicks; });
    // A bottom padding of 300 leaves only the top 100 of the 400 high board visible.
    EXPECT_EQ(mask->ClipRect(), (Rect{0, 300, 400, 100}));
    // The point is on the button but below the visible strip, so the tap must not click it.
    Input::Tap(0, {50, 50});
    Frame();
    Frame();
    EXPECT_EQ(clicks, 0);
    mask->SetPadding({0, 0, 0, 0});
    // The same tap with the padding removed now clicks, which shows that the padding alone blocked
    // the first one.
    Input::Tap(0, {50, 50});
    Frame();
    Frame();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::ui

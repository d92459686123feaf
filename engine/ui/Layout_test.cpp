#include <gtest/gtest.h>

#include "engine/testkit/EngineTest.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UITestScene.h"

namespace engine::ui {
namespace {

using namespace testing;

class UiLayoutTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
    }
    GridLayoutGroup* Grid(Rect r, int children) {
        GameObject* go = MakeBox(canvas->transform(), "Grid", r);
        for (int i = 0; i < children; ++i) GameObject::CreateUI("Cell" + std::to_string(i), go->transform());
        return go->AddComponent<GridLayoutGroup>();
    }
    Canvas* canvas = nullptr;
};

TEST_F(UiLayoutTest, GridFillsRowsFromTheTopLeft) {
    // Six columns by three rows of square cells with the extra width in the spacing.
    GridLayoutGroup* grid = Grid({0, 0, 1200, 300}, 18);
    grid->cellSize({90, 90});
    grid->spacing({100, 10});
    EXPECT_EQ(grid->ColumnCount(), 6);
    EXPECT_EQ(grid->RowCount(), 3);
    auto cell = [&](int i) { return RectOf(grid->transform()->GetChild(i)->gameObject()); };
    EXPECT_EQ(cell(0)->anchoredPosition(), (Vector2{45, -45}));
    EXPECT_EQ(cell(7)->anchoredPosition(), (Vector2{235, -145}));
    EXPECT_EQ(cell(17)->anchoredPosition(), (Vector2{995, -245}));
    EXPECT_EQ(cell(17)->rect().size(), (Vector2{90, 90}));
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 290);
    EXPECT_FLOAT_EQ(grid->preferredWidth(), 5 * 190 - 100);  // ceil(sqrt 18) = 5 columns
}

TEST_F(UiLayoutTest, GridAlignsItsBlockAndLeavesInactiveChildrenOut) {
    GridLayoutGroup* grid = Grid({0, 0, 1200, 300}, 5);
    grid->transform()->GetChild(4)->gameObject()->SetActive(false);
    grid->cellSize({90, 90});
    grid->spacing({100, 10});
    grid->childAlignment(TextAnchor::MiddleCenter);
    // Four cells in one row: 4 × 90 + 3 × 100 = 660 wide, 90 high.
    auto first = RectOf(grid->transform()->GetChild(0)->gameObject());
    EXPECT_EQ(first->anchoredPosition(), (Vector2{270 + 45, -105 - 45}));
}

TEST_F(UiLayoutTest, GridWithAFixedColumnCountAndPadding) {
    GridLayoutGroup* grid = Grid({0, 0, 1000, 1000}, 5);
    grid->padding({10, 10, 20, 20});
    grid->constraint(GridConstraint::FixedColumnCount);
    grid->constraintCount(2);
    grid->cellSize({100, 50});
    grid->spacing({5, 5});
    EXPECT_EQ(grid->RowCount(), 3);
    EXPECT_FLOAT_EQ(grid->preferredWidth(), 10 + 10 + 2 * 100 + 5);
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 20 + 20 + 3 * 50 + 2 * 5);
    auto last = RectOf(grid->transform()->GetChild(4)->gameObject());
    EXPECT_EQ(last->anchoredPosition(), (Vector2{10 + 50, -(20 + 2 * 55) - 25}));

    // A vertical fitter on the grid takes its preferred height.
    auto* fitter = grid->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit(FitMode::PreferredSize);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(grid));
    EXPECT_FLOAT_EQ(RectOf(grid)->rect().height, 200);
}

struct AspectCase {
    const char* name;
    AspectMode mode;
    float ratio;
    Vector2 size;
};
void PrintTo(const AspectCase& c, std::ostream* os) { *os << c.name; }

class UiAspectTest : public UiLayoutTest, public ::testing::WithParamInterface<AspectCase> {};

TEST_P(UiAspectTest, SizesTheRectangle) {
    GameObject* parent = MakeBox(canvas->transform(), "Frame", {0, 0, 400, 200});
    GameObject* picture = MakeBox(parent->transform(), "Picture", {0, 0, 300, 100});
    auto* fitter = picture->AddComponent<AspectRatioFitter>();
    fitter->aspectRatio(GetParam().ratio);
    fitter->aspectMode(GetParam().mode);
    EXPECT_EQ(RectOf(picture)->rect().size(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(Modes, UiAspectTest,
                         ::testing::Values(AspectCase{"None", AspectMode::None, 2, {300, 100}},
                                           AspectCase{"WidthControlsHeight", AspectMode::WidthControlsHeight, 1.5f, {300, 200}},
                                           AspectCase{"HeightControlsWidth", AspectMode::HeightControlsWidth, 2, {200, 100}},
                                           AspectCase{"FitInParentTall", AspectMode::FitInParent, 1, {200, 200}},
                                           AspectCase{"FitInParentWide", AspectMode::FitInParent, 4, {400, 100}},
                                           AspectCase{"EnvelopeParent", AspectMode::EnvelopeParent, 1, {400, 400}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(UiLayoutTest, CameraRatioReportedLaterIsAppliedAndNonsenseIsBounded) {
    GameObject* parent = MakeBox(canvas->transform(), "Frame", {0, 0, 400, 200});
    GameObject* picture = MakeBox(parent->transform(), "Picture", {0, 0, 300, 100});
    auto* fitter = picture->AddComponent<AspectRatioFitter>();
    fitter->aspectMode(AspectMode::FitInParent);
    fitter->aspectRatio(0);  // a camera that has not reported its size
    EXPECT_GT(RectOf(picture)->rect().height, 0);
    fitter->aspectRatio(320.0f / 570.0f);
    EXPECT_NEAR(RectOf(picture)->rect().width, 200 * 320.0f / 570.0f, 1e-3);
}

TEST_F(UiLayoutTest, MaskPaddingHidesAndBlocksWhatLiesOutside) {
    GameObject* board = MakeBox(canvas->transform(), "Board", {0, 0, 400, 400});
    auto* mask = board->AddComponent<RectMask2D>();
    mask->padding({0, 300, 0, 0});  // left, bottom, right, top
    int clicks = 0;
    Button* b = MakeButton(board->transform(), "Haptic", {0, 0, 400, 100});
    b->onClick().AddListener([&] { ++clicks; });
    EXPECT_EQ(mask->clipRect(), (Rect{0, 300, 400, 100}));
    Input::Tap(0, {50, 50});
    Frame();
    Frame();
    EXPECT_EQ(clicks, 0);
    mask->padding({0, 0, 0, 0});
    Input::Tap(0, {50, 50});
    Frame();
    Frame();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::ui

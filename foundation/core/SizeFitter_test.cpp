#include "foundation/core/SizeFitter.h"

#include <gtest/gtest.h>

#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace {

using engine::Vector2;
using nlohmann::json;

struct FitCase {
    const char* name;
    float w, h;
    Vector2 space;
    float side;
    Vector2 spacing;
};

class SizeFitterTest : public engine::EngineTest {};

TEST_F(SizeFitterTest, TheTighterDimensionSetsTheCellAndTheOtherOneTheSpacing) {
    const FitCase cases[] = {
        // w/6 = 200 > h/3 = 100: rows are tighter, the extra 100 of every column goes between them.
        {"wide", 1200, 300, {4, 10}, 90, {100, 10}},
        // w/6 = 50 < h/3 = 100: columns are tighter, the extra 50 of every row goes between them.
        {"tall", 300, 300, {4, 10}, 46, {4, 50}},
        // Equal: the columns decide, with no extra height.
        {"square cells", 600, 300, {4, 10}, 96, {4, 0}},
        // More space than a column is wide leaves no cell rather than a negative one.
        {"space too large", 300, 300, {60, 0}, 0, {60, 50}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        SizeFitter::Fit fit = SizeFitter::FitGrid(c.w, c.h, c.space);
        EXPECT_FLOAT_EQ(fit.side, c.side);
        EXPECT_FLOAT_EQ(fit.spacing.x, c.spacing.x);
        EXPECT_FLOAT_EQ(fit.spacing.y, c.spacing.y);
    }
}

// A viewport of 1200 by 300 and a grid object beside it, wired as a designer wires them.
TEST_F(SizeFitterTest, AtStartTheGridTakesTheViewportsSizeAndTheFittedCells) {
    json fields = {{"_viewport", {{"ref", 2}}}, {"_space", {4, 10}}, {"_rectTransform", {{"ref", 3}}}, {"_gridLayout", {{"ref", 4}}}};
    json doc = {{"objects", json::array({
        {{"name", "Canvas"}, {"rect", true}, {"components", json::array({{{"type", "engine.ui.Canvas"}}})},
         {"children", json::array({
             {{"name", "Viewport"}, {"rect", true}, {"transform", {{"id", 2}, {"size", {1200, 300}}}}},
             {{"name", "Grid"}, {"rect", true}, {"transform", {{"id", 3}, {"size", {10, 10}}}},
              {"components", json::array({{{"type", "engine.ui.GridLayout"}, {"id", 4}},
                                          {{"type", "SizeFitter"}, {"fields", fields}}})}}})}}})}};
    engine::Documents::LoadScene(doc, *engine::World::Get().ActiveScene(), "fitter");
    ASSERT_TRUE(Logged().Entries().empty()) << Logged().Entries().front().text;
    Frame();
    auto* grid = engine::SceneObject::Find("Grid");
    auto* layout = grid->GetComponent<engine::ui::GridLayout>();
    auto* rect = dynamic_cast<engine::AnchoredTransform*>(grid->GetTransform());
    EXPECT_EQ(rect->GetRect().Size(), (Vector2{1200, 300}));
    EXPECT_EQ(layout->CellSize(), (Vector2{90, 90}));
    EXPECT_EQ(layout->Spacing(), (Vector2{100, 10}));
}

TEST_F(SizeFitterTest, WithoutItsPartsItWarnsAndLeavesTheGrid) {
    auto object = engine::SceneObject::CreateUI("Grid");
    auto* layout = object->AddComponent<engine::ui::GridLayout>();
    object->AddComponent<SizeFitter>();
    Frame();
    EXPECT_EQ(layout->CellSize(), (Vector2{100, 100}));
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning,
                                  "SizeFitter needs its viewport, its rectangle and its grid layout; the grid is left as it is"));
}

}  // namespace

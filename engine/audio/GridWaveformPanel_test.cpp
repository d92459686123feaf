/*
 * Checks the panel from creation to display, mostly on a 600 by 300 rectangle with 3 rows and 6
 * columns, which makes each cell 100 by 100. A subclass records the order of its hooks and the
 * colour each cell would take, and can be told to fail in its creation hook. The tests step frames
 * by hand, since the start hook and the updates run inside Frame().
 */
#include "engine/audio/GridWaveformPanel.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/object/Documents.h"
#include "engine/object/AnchoredTransform.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

// A display in the way an app makes one: the base start-up inside its creation hook, then its
// own gradient, and cells that take their colour from the gradient.
class ColouredPanel : public GridWaveformPanel {
    RINGLET_TYPE(ColouredPanel, GridWaveformPanel)
public:
    // Static because the creation hook runs inside MakePanel, before a test has a panel to set it
    // on.
    static inline bool failGradient = false;
    std::vector<std::string> steps;
    std::vector<Color> cellColours;

protected:
    void OnCreate() override {
        GridWaveformPanel::OnCreate();
        steps.push_back("awake");
        // Thrown after the base has measured the cells but before SetGradient, so the cell size is
        // known while the gradient keeps its default.
        if (failGradient) throw std::invalid_argument("needs two keys");
        Gradient g;
        g.SetKeys({{Color::Red(), 0.0f}, {Color::Blue(), 1.0f}}, {{1.0f, 0.0f}});
        SetGradient(g);
    }
    void CreateCells() override {
        steps.push_back("cells");
        GridWaveformPanel::CreateCells();
        // With 6 columns and 3 rows the gradient is read at 0, 1/3, 2/3, 1, 4/3 and 5/3, the same
        // for every row.
        for (std::size_t i = 0; i < Cells().size(); ++i)
            cellColours.push_back(GetGradient().Evaluate(static_cast<float>(i % Columns()) / Rows()));
    }
};
RINGLET_DEFINE_TYPE(ColouredPanel, "Tests.ColouredPanel") {}

class GridWaveformPanelTest : public EngineTest {
protected:
    void TearDown() override {
        // The flag outlives the fixture, so leaving it set would make the creation hook throw in
        // later tests too.
        ColouredPanel::failGradient = false;
        EngineTest::TearDown();
    }
    ColouredPanel* MakePanel() {
        auto go = SceneObject::CreateUI("Waveform");
        // The object stays inactive while it is configured: the creation hook runs on activation
        // and needs the size, rows and columns by then.
        go->SetActive(false);
        static_cast<AnchoredTransform*>(go->GetTransform())->SetSize({600, 300});
        auto* p = go->AddComponent<ColouredPanel>();
        p->SetRows(3);
        p->SetColumns(6);
        p->SetHorizontalSpacing(2);
        p->SetVerticalSpacing(5);
        go->SetActive(true);
        return p;
    }
};

TEST_F(GridWaveformPanelTest, StartUpSizesCellsAndTheCellsComeAfterTheCreationHook) {
    auto* p = MakePanel();
    EXPECT_FLOAT_EQ(p->CellWidth(), 100);
    EXPECT_FLOAT_EQ(p->CellHeight(), 100);
    // Activation has run the creation hook only; the cells wait for the start hook in the first
    // frame.
    EXPECT_TRUE(p->Cells().empty());
    Frame();
    EXPECT_EQ(p->steps, (std::vector<std::string>{"awake", "cells"}));
    ASSERT_EQ(p->Cells().size(), 18u);

    auto* cell = p->Cells()[1 * 6 + 4].Get();  // row 1, column 4
    EXPECT_EQ(cell->GetName(), "Cell_1x4");
    EXPECT_FALSE(cell->IsActiveSelf());
    auto* rt = static_cast<AnchoredTransform*>(cell->GetTransform());
    EXPECT_EQ(rt->GetTransform()->Parent(), p->GetTransform());
    EXPECT_EQ(rt->AnchorOffset(), Vector2(400, 100));
    // Spacing comes off twice in each direction: 100 - 2 * 2 = 96 wide and 100 - 2 * 5 = 90 high.
    EXPECT_EQ(rt->Size(), Vector2(96, 90));
    EXPECT_EQ(rt->Pivot(), Vector2(0, 0));

    // Columns over rows: column 3 sits at the gradient's end, and beyond it the last key holds.
    EXPECT_EQ(p->cellColours[0], Color::Red());
    EXPECT_EQ(p->cellColours[3], Color::Blue());
    EXPECT_EQ(p->cellColours[5], Color::Blue());
}

TEST_F(GridWaveformPanelTest, AFailingCreationHookLeavesThePanelsOwnGradientOnTheCells) {
    ColouredPanel::failGradient = true;
    auto* p = MakePanel();
    Frame();
    EXPECT_TRUE(Logged().ContainsSubstring(LogLevel::Error, "needs two keys"));
    ASSERT_EQ(p->cellColours.size(), 18u);
    // The hook threw before setting red and blue, so the default gradient answers white for every
    // cell.
    for (auto& c : p->cellColours) EXPECT_EQ(c, Color::White());
}

TEST_F(GridWaveformPanelTest, ColumnsShowAndHideWithTheSampledLevel) {
    auto* p = MakePanel();
    auto clip = AudioClip::Make("Voice", 10.0f);
    auto host = SceneObject::Create("Sampler");
    auto* source = host->AddComponent<AudioSource>();
    source->SetClip(clip.get());
    source->SetPlayOnCreate(false);
    auto* sampler = host->AddComponent<AudioSampler>();
    sampler->SetSource(0, source);
    p->SetSampler(sampler);
    // This frame builds the cells, so the later frames only have to show or hide them.
    Frame();

    // Collects the indices of the active cells in the row-by-row list, not column numbers, so each
    // row is checked separately.
    auto shown = [&] {
        std::vector<int> columns;
        for (std::size_t i = 0; i < p->Cells().size(); ++i)
            if (p->Cells()[i]->IsActiveSelf()) columns.push_back(static_cast<int>(i));
        return columns;
    };
    sampler->Play();
    sampler->InjectLevel(0.5f);
    Frame();
    EXPECT_EQ(p->VisibleColumns(), 3);
    // Level 0.5 over 6 columns gives 3, so the first three cells of each row of six are active.
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 6, 7, 8, 12, 13, 14}));
    sampler->InjectLevel(1.0f);
    Frame();
    EXPECT_EQ(shown().size(), 18u);
    sampler->Stop();
    Frame();
    // A stopped sampler brings the level back to 0, which hides the columns again.
    EXPECT_TRUE(shown().empty());
}

TEST_F(GridWaveformPanelTest, SettingsAndGradientComeFromTheSceneDocument) {
    Scene* scene = World::Get().CreateScene("Quiz");
    Documents::LoadScene(nlohmann::json::parse(R"({"objects": [{"name": "Waveform", "id": 1, "rect": true,
        "transform": {}, "components": [{"type": "engine.GridWaveformPanel", "id": 2, "fields": {
            "rows": 2, "columns": 4, "horizontalSpacing": 3, "verticalSpacing": 1,
            "gradient": {"colorKeys": [{"color": "#FF0000", "time": 0}, {"color": [0, 0, 1], "time": 1}],
                           "alphaKeys": [{"alpha": 0.5, "time": 0}]}}}]}]})"),
                         *scene, "quiz.json");
    // An empty log shows that loading reported nothing, with one colour written as hex text and
    // the other as a list.
    EXPECT_TRUE(Logged().Entries().empty());
    auto* p = SceneObject::Find("Waveform")->GetComponent<GridWaveformPanel>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Rows(), 2);
    EXPECT_EQ(p->Columns(), 4);
    EXPECT_EQ(p->HorizontalSpacing(), 3);
    // Halfway between red and blue, while the single alpha key holds 0.5 over the whole range.
    EXPECT_EQ(p->GetGradient().Evaluate(0.5f), Color(0.5f, 0, 0.5f, 0.5f));
}

TEST_F(GridWaveformPanelTest, StartUpWithoutRowsReportsIt) {
    auto go = SceneObject::CreateUI("Empty");
    go->SetActive(false);
    auto* p = go->AddComponent<GridWaveformPanel>();
    p->SetRows(0);
    go->SetActive(true);
    Frame();
    EXPECT_TRUE(Logged().ContainsSubstring(LogLevel::Error, "needs at least one row and one column"));
    // The start hook still runs after the failed set-up, but with 0 rows its loop makes no cell.
    EXPECT_TRUE(p->Cells().empty());
}

}  // namespace
}  // namespace engine

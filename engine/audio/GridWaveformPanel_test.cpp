#include "engine/audio/GridWaveformPanel.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/object/Documents.h"
#include "engine/object/RectTransform.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace engine {
namespace {

// A display in the way an app makes one: the base start-up inside its creation hook, then its
// own gradient, and cells that take their colour from the gradient.
class ColouredPanel : public GridWaveformPanel {
    RINGLET_TYPE(ColouredPanel, GridWaveformPanel)
public:
    static inline bool failGradient = false;
    std::vector<std::string> steps;
    std::vector<Color> cellColours;

protected:
    void Awake() override {
        GridWaveformPanel::Awake();
        steps.push_back("awake");
        if (failGradient) throw std::invalid_argument("needs two keys");
        Gradient g;
        g.SetKeys({{Color::Red(), 0.0f}, {Color::Blue(), 1.0f}}, {{1.0f, 0.0f}});
        gradient(g);
    }
    void CreateCells() override {
        steps.push_back("cells");
        GridWaveformPanel::CreateCells();
        for (std::size_t i = 0; i < cells().size(); ++i)
            cellColours.push_back(gradient().Evaluate(static_cast<float>(i % columns()) / rows()));
    }
};
RINGLET_DEFINE_TYPE(ColouredPanel, "Tests.ColouredPanel") {}

class GridWaveformPanelTest : public EngineTest {
protected:
    void TearDown() override {
        ColouredPanel::failGradient = false;
        EngineTest::TearDown();
    }
    ColouredPanel* MakePanel() {
        auto go = GameObject::CreateUI("Waveform");
        go->SetActive(false);
        static_cast<RectTransform*>(go->transform())->sizeDelta({600, 300});
        auto* p = go->AddComponent<ColouredPanel>();
        p->rows(3);
        p->columns(6);
        p->horizontalSpacing(2);
        p->verticalSpacing(5);
        go->SetActive(true);
        return p;
    }
};

TEST_F(GridWaveformPanelTest, StartUpSizesCellsAndTheCellsComeAfterTheCreationHook) {
    auto* p = MakePanel();
    EXPECT_FLOAT_EQ(p->cellWidth(), 100);
    EXPECT_FLOAT_EQ(p->cellHeight(), 100);
    EXPECT_TRUE(p->cells().empty());
    Frame();
    EXPECT_EQ(p->steps, (std::vector<std::string>{"awake", "cells"}));
    ASSERT_EQ(p->cells().size(), 18u);

    auto* cell = p->cells()[1 * 6 + 4].Get();  // row 1, column 4
    EXPECT_EQ(cell->name(), "Cell_1x4");
    EXPECT_FALSE(cell->activeSelf());
    auto* rt = static_cast<RectTransform*>(cell->transform());
    EXPECT_EQ(rt->transform()->parent(), p->transform());
    EXPECT_EQ(rt->anchoredPosition(), Vector2(400, 100));
    EXPECT_EQ(rt->sizeDelta(), Vector2(96, 90));
    EXPECT_EQ(rt->pivot(), Vector2(0, 0));

    // Columns over rows: column 3 sits at the gradient's end, and beyond it the last key holds.
    EXPECT_EQ(p->cellColours[0], Color::Red());
    EXPECT_EQ(p->cellColours[3], Color::Blue());
    EXPECT_EQ(p->cellColours[5], Color::Blue());
}

TEST_F(GridWaveformPanelTest, AFailingCreationHookLeavesThePanelsOwnGradientOnTheCells) {
    ColouredPanel::failGradient = true;
    auto* p = MakePanel();
    Frame();
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "needs two keys"));
    ASSERT_EQ(p->cellColours.size(), 18u);
    for (auto& c : p->cellColours) EXPECT_EQ(c, Color::White());
}

TEST_F(GridWaveformPanelTest, ColumnsShowAndHideWithTheSampledLevel) {
    auto* p = MakePanel();
    auto clip = AudioClip::Make("Voice", 10.0f);
    auto host = GameObject::Create("Sampler");
    auto* source = host->AddComponent<AudioSource>();
    source->clip(clip.get());
    source->playOnAwake(false);
    auto* sampler = host->AddComponent<AudioSampler>();
    sampler->SetSource(0, source);
    p->sampler(sampler);
    Frame();

    auto shown = [&] {
        std::vector<int> columns;
        for (std::size_t i = 0; i < p->cells().size(); ++i)
            if (p->cells()[i]->activeSelf()) columns.push_back(static_cast<int>(i));
        return columns;
    };
    sampler->Play();
    sampler->InjectLevel(0.5f);
    Frame();
    EXPECT_EQ(p->VisibleColumns(), 3);
    EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 6, 7, 8, 12, 13, 14}));
    sampler->InjectLevel(1.0f);
    Frame();
    EXPECT_EQ(shown().size(), 18u);
    sampler->Stop();
    Frame();
    EXPECT_TRUE(shown().empty());
}

TEST_F(GridWaveformPanelTest, SettingsAndGradientComeFromTheSceneDocument) {
    Scene* scene = World::Get().CreateScene("Quiz");
    Documents::LoadScene(nlohmann::json::parse(R"({"objects": [{"name": "Waveform", "id": 1, "rect": true,
        "transform": {}, "components": [{"type": "engine.GridWaveformPanel", "id": 2, "fields": {
            "m_Rows": 2, "m_Columns": 4, "m_HorizontalSpacing": 3, "m_VerticalSpacing": 1,
            "m_Gradient": {"m_ColorKeys": [{"m_Color": "#FF0000", "m_Time": 0}, {"m_Color": [0, 0, 1], "m_Time": 1}],
                           "m_AlphaKeys": [{"m_Alpha": 0.5, "m_Time": 0}]}}}]}]})"),
                         *scene, "quiz.json");
    EXPECT_TRUE(log().Entries().empty());
    auto* p = GameObject::Find("Waveform")->GetComponent<GridWaveformPanel>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->rows(), 2);
    EXPECT_EQ(p->columns(), 4);
    EXPECT_EQ(p->horizontalSpacing(), 3);
    EXPECT_EQ(p->gradient().Evaluate(0.5f), Color(0.5f, 0, 0.5f, 0.5f));
}

TEST_F(GridWaveformPanelTest, StartUpWithoutRowsReportsIt) {
    auto go = GameObject::CreateUI("Empty");
    go->SetActive(false);
    auto* p = go->AddComponent<GridWaveformPanel>();
    p->rows(0);
    go->SetActive(true);
    Frame();
    EXPECT_TRUE(log().ContainsSubstring(LogLevel::Error, "needs at least one row and one column"));
    EXPECT_TRUE(p->cells().empty());
}

}  // namespace
}  // namespace engine

/*
 * Checks the quiz's waveform panel from three sides: the names, layout and colours of a built
 * grid, the fallback when the keys make no gradient, and the cells shown for a sampled level. The
 * cases share one panel maker, which fixes the grid at 3 rows by 6 columns on a 600 by 300 panel,
 * so the expected numbers in the tests follow from that size.
 */
#include "games/quiz/CustomPanelWaveform.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/object/AnchoredTransform.h"
#include "engine/object/DataAsset.h"
#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"
#include "engine/ui/Image.h"

namespace {

using engine::Color;

// The sprite is made anew in SetUp, after the base fixture's own set-up, and has to exist before
// MakePanel hands it to a panel.
class CustomPanelWaveformTest : public engine::EngineTest {
protected:
    // The object is kept inactive while the component is added and configured, so the rows,
    // columns, sprite and keys are in place when it is activated and a frame is run. The size
    // gives cells of 600 / 6 = 100 by 300 / 3 = 100.
    CustomPanelWaveform* MakePanel(std::vector<Color> colors, std::vector<float> times) {
        auto go = engine::SceneObject::CreateUI("Waveform");
        go->SetActive(false);
        go->GetTransform()->SetPosition({30, 40, 0});
        static_cast<engine::AnchoredTransform*>(go->GetTransform())->SetSize({600, 300});
        auto* p = go->AddComponent<CustomPanelWaveform>();
        p->SetRows(3);
        p->SetColumns(6);
        p->SetHorizontalSpacing(2);
        p->SetVerticalSpacing(5);
        p->SetCellSprite(sprite);
        p->SetKeys(std::move(colors), std::move(times));
        go->SetActive(true);
        Frame();
        return p;
    }
    // Uses the row-by-row order in which the cells are created; row 1, column 4 is index 1 * 6 + 4
    // = 10.
    static Color CellColour(CustomPanelWaveform* p, int r, int c) {
        return p->Cells()[static_cast<std::size_t>(r * p->Columns() + c)]->GetComponent<engine::ui::Image>()->GetColor();
    }

    void SetUp() override {
        EngineTest::SetUp();
        sprite = engine::DataAsset::CreateAsset<engine::ui::Sprite>("cell");
    }

    engine::ui::Sprite* sprite = nullptr;
};

TEST_F(CustomPanelWaveformTest, AThreeBySixGridNamesItsCellsAndColoursThemByColumnOverRows) {
    const Color red(1, 0, 0, 1), green(0, 1, 0, 0.5f), blue(0, 0, 1, 1);
    auto* p = MakePanel({red, green, blue}, {0.0f, 0.5f, 1.0f});
    ASSERT_EQ(p->Cells().size(), 18u);
    std::vector<std::string> names;
    for (auto& cell : p->Cells()) names.push_back(cell->GetName());
    EXPECT_EQ(names.front(), "Image_0x0");
    EXPECT_EQ(names[7], "Image_1x1");
    EXPECT_EQ(names.back(), "Image_2x5");

    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_EQ(CellColour(p, r, 0), red);
        // Column 1 over 3 rows samples the gradient at 1/3, and column 3 already reaches 3 / 3 =
        // 1, the blue key. Columns 4 and 5 go beyond 1 and stay blue.
        EXPECT_EQ(CellColour(p, r, 1), p->GetGradient().Evaluate(1.0f / 3.0f));
        EXPECT_EQ(CellColour(p, r, 3), blue);
        EXPECT_EQ(CellColour(p, r, 4), blue);
        EXPECT_EQ(CellColour(p, r, 5), blue);
    }
    // The alpha keys come from the colours' own alpha.
    EXPECT_FLOAT_EQ(p->GetGradient().Evaluate(0.5f).a, 0.5f);

    auto* cell = p->Cells()[1 * 6 + 4].Get();
    EXPECT_FALSE(cell->IsActiveSelf());
    EXPECT_EQ(cell->GetTransform()->Parent(), p->GetTransform());
    EXPECT_EQ(cell->GetComponent<engine::ui::Image>()->GetSprite(), sprite);
    auto* rect = static_cast<engine::AnchoredTransform*>(cell->GetTransform());
    // Column 4 and row 1 with steps of 100 give (400, 100). The size is 100 - 2 * 2 = 96 by 100 -
    // 2 * 5 = 90.
    EXPECT_EQ(rect->AnchorOffset(), engine::Vector2(400, 100));
    EXPECT_EQ(rect->Size(), engine::Vector2(96, 90));
    EXPECT_EQ(rect->Pivot(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->AnchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(rect->AnchorMax(), engine::Vector2(0, 0));
}

// Keys that make no gradient: the error's text is logged and the cells keep the panel's own
// gradient (white).
TEST_F(CustomPanelWaveformTest, KeysThatMakeNoGradientAreLoggedAndThePanelKeepsItsOwnGradient) {
    struct Case {
        const char* what;
        std::vector<Color> colors;
        std::vector<float> times;
    };
    const Case cases[] = {
        {"no keys", {}, {}},
        {"one key", {Color(1, 0, 0, 1)}, {0.0f}},
        {"lists of different lengths", {Color(1, 0, 0, 1), Color(0, 0, 1, 1)}, {0.0f, 0.5f, 1.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is emptied for each case, so an error from the previous panel cannot satisfy the
        // check.
        Logged().Clear();
        EXPECT_THROW(CustomPanelWaveform::GetMultiColorGradient(c.colors, c.times), std::invalid_argument);
        auto* p = MakePanel(c.colors, c.times);
        EXPECT_TRUE(Logged().Contains(engine::LogLevel::Error, "Cần ít nhất 2 màu và thời gian tương ứng."));
        ASSERT_EQ(p->Cells().size(), 18u);
        for (auto& cell : p->Cells()) EXPECT_EQ(cell->GetComponent<engine::ui::Image>()->GetColor(), Color::White());
        // The panel is removed before the next case builds another one.
        engine::Object::DestroyNow(p->Owner());
    }
}

TEST_F(CustomPanelWaveformTest, TheCellsFollowTheSampledLevelAsTheGridShowsIt) {
    auto* p = MakePanel({Color(1, 0, 0, 1), Color(0, 0, 1, 1)}, {0.0f, 1.0f});
    auto clip = engine::AudioClip::Make("Voice", 10.0f);
    auto host = engine::SceneObject::Create("Sampler");
    auto* source = host->AddComponent<engine::AudioSource>();
    source->SetPlayOnCreate(false);
    source->SetClip(clip.get());
    auto* sampler = host->AddComponent<engine::AudioSampler>();
    sampler->SetSource(0, source);
    p->SetSampler(sampler);
    sampler->Play();
    sampler->InjectLevel(0.5f);
    Frame();
    int shown = 0;
    for (auto& cell : p->Cells()) shown += cell->IsActiveSelf() ? 1 : 0;
    // A level of 0.5 lights half of the 6 columns, and 3 columns of 3 rows make 9 cells.
    EXPECT_EQ(shown, 9);
    // Indices 2 and 3 lie in row 0 on either side of the edge: column 2 is the last one lit,
    // column 3 the first one dark.
    EXPECT_TRUE(p->Cells()[2]->IsActiveSelf());
    EXPECT_FALSE(p->Cells()[3]->IsActiveSelf());
}

}  // namespace

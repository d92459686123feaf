/*
 * Builds the panel's grid of UI image cells and tints each column from a gradient made of parallel
 * colour and time lists. OnCreate turns the lists into the gradient, and CreateCells samples
 * whatever gradient the panel holds at the moment it runs, so the gradient has to be in place
 * before the cells are made.
 */
#include "games/quiz/CustomPanelWaveform.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/object/AnchoredTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Image.h"

RINGLET_DEFINE_TYPE(CustomPanelWaveform, "CustomPanelWaveform") {
    type.Field("_colors", &CustomPanelWaveform::_colors).Field("_times", &CustomPanelWaveform::_times);
}

engine::Gradient CustomPanelWaveform::GetMultiColorGradient(const std::vector<engine::Color>& colors,
                                                           const std::vector<float>& times) {
    // The length test comes before the loop, which indexes both lists with the same counter.
    if (colors.size() != times.size() || colors.size() < 2) throw std::invalid_argument(kKeysMessage);
    std::vector<engine::GradientColorKey> colorKeys;
    std::vector<engine::GradientAlphaKey> alphaKeys;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // The colour key is made opaque because transparency travels in its own key: (0, 1, 0,
        // 0.5) at time 0.5 gives an opaque green key and an alpha key of 0.5, both at 0.5.
        colorKeys.emplace_back(engine::Color(colors[i].r, colors[i].g, colors[i].b, 1.0f), times[i]);
        alphaKeys.emplace_back(colors[i].a, times[i]);
    }
    engine::Gradient gradient;
    gradient.SetKeys(std::move(colorKeys), std::move(alphaKeys));
    return gradient;
}

void CustomPanelWaveform::OnCreate() {
    engine::GridWaveformPanel::OnCreate();
    try {
        // Bad keys throw before SetGradient is reached, which is why the panel's own gradient
        // survives.
        SetGradient(GetMultiColorGradient(_colors, _times));
    } catch (const std::invalid_argument& e) {
        engine::Log::Error(e.what(), this);
    }
}

void CustomPanelWaveform::CreateCells() {
    auto& cells = CellList();
    cells.clear();
    engine::Transform* panel = GetTransform();
    auto* sprite = CellSpriteAs<engine::ui::Sprite>();
    const float width = CellWidth();
    const float height = CellHeight();
    // Cells are appended row by row, so the cell at row r and column c has index r * Columns() +
    // c.
    for (int r = 0; r < Rows(); ++r) {
        for (int c = 0; c < Columns(); ++c) {
            auto cell = engine::SceneObject::CreateUI("Image_" + std::to_string(r) + "x" + std::to_string(c));
            engine::Transform* placed = cell->GetTransform();
            placed->SetPosition(panel->Position());
            placed->SetRotation(panel->Rotation());
            placed->SetParent(panel, true);
            auto* image = cell->AddComponent<engine::ui::Image>();
            image->SetSprite(sprite);
            auto* rect = dynamic_cast<engine::AnchoredTransform*>(placed);
            // With the pivot and both anchors at zero, the offset below runs from the panel's
            // corner to the cell's same corner.
            rect->SetPivot({0, 0});
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({0, 0});
            rect->SetLocalScale(engine::Vector3::One());
            // The spacing is taken off twice while the step stays a full cell: a 100 by 100 cell
            // with spacings 2 and 5 gives a 96 by 90 image.
            rect->SetSize({width - 2.0f * static_cast<float>(HorizontalSpacing()),
                           height - 2.0f * static_cast<float>(VerticalSpacing())});
            rect->SetAnchorOffset({width * static_cast<float>(c), height * static_cast<float>(r)});
            // The column over the number of rows, as the display was drawn: columns past the
            // rows' count all take the gradient's last key.
            image->SetColor(GetGradient().Evaluate(static_cast<float>(c) / static_cast<float>(Rows())));
            // Cells start hidden and are switched on later by the sampled level.
            cell->SetActive(false);
            cells.push_back(cell);
        }
    }
}

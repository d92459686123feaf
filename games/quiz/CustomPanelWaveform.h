#pragma once
#include <vector>

#include "engine/audio/GridWaveformPanel.h"
#include "engine/core/Color.h"
#include "engine/object/Gradient.h"

// The quiz's waveform grid: cells are images of the panel's sprite, coloured column by column
// from a gradient of several keys set by the designers.
class CustomPanelWaveform : public engine::GridWaveformPanel {
    RINGLET_TYPE(CustomPanelWaveform, engine::GridWaveformPanel)
public:
    static constexpr const char* kKeysMessage = "Cần ít nhất 2 màu và thời gian tương ứng.";

    // One colour key and one alpha key per entry. Throws std::invalid_argument when the lists
    // differ in length or hold fewer than two entries.
    static engine::Gradient GetMultiColorGradient(const std::vector<engine::Color>& colors, const std::vector<float>& times);

    void SetKeys(std::vector<engine::Color> colors, std::vector<float> times) {
        _colors = std::move(colors);
        _times = std::move(times);
    }

protected:
    // With keys that make no gradient the error is logged and the panel keeps its own gradient.
    void OnCreate() override;
    void CreateCells() override;

private:
    std::vector<engine::Color> _colors;
    std::vector<float> _times;
};

#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/object/DataAsset.h"
#include "engine/object/Ref.h"
#include "engine/ui/Sprite.h"

// One round of the colour game: a streamed video that stops at fixed times, one level between
// two stops. Level i starts at PauseTimes[i] and its part of the video ends at PauseTimes[i + 1]
// (the last level's with the video). The right colours decide how many levels there are.
class GuessColorSO : public engine::DataAsset {
    RINGLET_TYPE(GuessColorSO, engine::DataAsset)
public:
    // The video's file name on the footage server.
    const std::string& VideoLinks() const { return _videoLinks; }
    engine::ui::Sprite* MaskVideoSprite() const { return _maskVideoSprite.Get(); }
    const std::vector<float>& PauseTimes() const { return _pauseTimes; }
    const std::vector<engine::Ref<engine::ui::Sprite>>& PreviewSprites() const { return _previewSprites; }
    const std::vector<engine::Color>& CorrectColors() const { return _correctColors; }
    const std::vector<engine::Vector3>& HighlightPos() const { return _highlightPos; }
    // The number of levels.
    int Count() const { return static_cast<int>(_correctColors.size()); }

    // Bounded reads for authored lists that may be short: outside the list they answer the
    // fallback.
    float PauseTime(int index, float fallback) const { return At(_pauseTimes, index, fallback); }
    engine::Vector3 HighlightAt(int index) const { return At(_highlightPos, index, engine::Vector3{}); }
    engine::Color CorrectColor(int index) const { return At(_correctColors, index, engine::Color::White()); }

private:
    template <class T>
    static T At(const std::vector<T>& list, int index, T fallback) {
        return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                            : fallback;
    }

    std::string _videoLinks;
    engine::Ref<engine::ui::Sprite> _maskVideoSprite;
    std::vector<float> _pauseTimes;
    std::vector<engine::Ref<engine::ui::Sprite>> _previewSprites;
    std::vector<engine::Color> _correctColors;
    std::vector<engine::Vector3> _highlightPos;
};

/*
 * Registers the round's authored fields. The lists are filled separately and may differ in length,
 * which is why the reads by index are bounded.
 */
#include "games/colour/GuessColorSO.h"

RINGLET_DEFINE_TYPE(GuessColorSO, "GuessColorSO") {
    type.Field("_videoLinks", &GuessColorSO::_videoLinks)
        .Field("_maskVideoSprite", &GuessColorSO::_maskVideoSprite)
        .Field("_pauseTimes", &GuessColorSO::_pauseTimes)
        .Field("_previewSprites", &GuessColorSO::_previewSprites)
        .Field("_correctColors", &GuessColorSO::_correctColors)
        .Field("_highlightPos", &GuessColorSO::_highlightPos);
}

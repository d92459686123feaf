/*
 * Answers a booster tap with the click sound, a rewarded-ad request and two analytics reports, in
 * that order. The effect is handed over to the ads manager and not run here, so without that
 * manager it is dropped while the reports still go out. Both names come from one table, which
 * keeps them in step.
 */
#include "games/quiz/QuizBooster.h"

#include <utility>

#include "foundation/audio/SoundManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

struct BoosterNames {
    const char* button;
    const char* item;
};

BoosterNames NamesOf(QuizBooster::Kind kind) {
    switch (kind) {
        case QuizBooster::Kind::Swap: return {"PanelGameplay_Swap", "Swap"};
        case QuizBooster::Kind::Decrease: return {"PanelGameplay_Decrease", "Decrease"};
        case QuizBooster::Kind::Hint: return {"PanelGameplay_Hint", "Hint"};
    }
    // Reached only by a value outside the enum; the names are then empty, not null.
    return {"", ""};
}

}  // namespace

const char* QuizBooster::ButtonName(Kind kind) { return NamesOf(kind).button; }
const char* QuizBooster::ItemName(Kind kind) { return NamesOf(kind).item; }

void QuizBooster::Use(Kind kind, std::function<void()> effect) {
    if (SoundManager* sound = SoundManager::I()) sound->PlaySFX(TypeSound::SFX_Click);
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewarded(std::move(effect), kPlacement);
    // Both reports go at the tap, whether or not the reward comes.
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->LogEvent("ButtonClick", "ButtonName", ButtonName(kind));
        analytics->LogEvent("Use_Item", "Item_Name", ItemName(kind));
    }
}

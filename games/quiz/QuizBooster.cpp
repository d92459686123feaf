#include "games/quiz/QuizBooster.h"

#include <utility>

#include "foundation/audio/SoundManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

const char* QuizBooster::ButtonName(Kind kind) {
    switch (kind) {
        case Kind::Swap: return "PanelGameplay_Swap";
        case Kind::Decrease: return "PanelGameplay_Decrease";
        case Kind::Hint: return "PanelGameplay_Hint";
    }
    return "";
}

const char* QuizBooster::ItemName(Kind kind) {
    switch (kind) {
        case Kind::Swap: return "Swap";
        case Kind::Decrease: return "Decrease";
        case Kind::Hint: return "Hint";
    }
    return "";
}

void QuizBooster::Use(Kind kind, std::function<void()> effect) {
    if (SoundManager* sound = SoundManager::I()) sound->PlaySFX(TypeSound::SFX_Click);
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewarded(std::move(effect), kPlacement);
    // Both reports go at the tap, whether or not the reward comes.
    if (AnalyticsManager* analytics = AnalyticsManager::Instance()) {
        analytics->LogEvent("ButtonClick", "ButtonName", ButtonName(kind));
        analytics->LogEvent("Use_Item", "Item_Name", ItemName(kind));
    }
}

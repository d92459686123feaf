/*
 * Turns a list of round statuses into the look of the progress strip. LoadLevel walks the points
 * and sends each status through SetStatus to one of four setters, which differ only in the sprite
 * and in whether the number shows. They all end in Draw, which holds the range check.
 */
#include "games/colour/UIGuessColorProgress.h"

#include <string>

#include "engine/object/SceneObject.h"

RINGLET_DEFINE_TYPE(UIGuessColorProgress, "UIGuessColorProgress") {
    type.Field("_loseSprite", &UIGuessColorProgress::_loseSprite)
        .Field("_winSprite", &UIGuessColorProgress::_winSprite)
        .Field("_currentSprite", &UIGuessColorProgress::_currentSprite)
        .Field("_lockSprite", &UIGuessColorProgress::_lockSprite)
        .Field("_pointImages", &UIGuessColorProgress::_pointImages)
        .Field("_pointTexts", &UIGuessColorProgress::_pointTexts);
}

void UIGuessColorProgress::LoadLevel(const std::vector<StatusType>& values) {
    const int points = static_cast<int>(_pointImages.size());
    for (int i = 0; i < points; ++i) {
        if (values.empty()) {
            SetStatus(i, i == 0 ? StatusType::Current : StatusType::Lock);
            continue;
        }
        // With five points and three statuses, points 0 to 2 are drawn and shown, and 3 and 4 are
        // hidden undrawn.
        const bool inRound = i < static_cast<int>(values.size());
        if (inRound) SetStatus(i, values[static_cast<std::size_t>(i)]);
        SetShown(i, inRound);
    }
}

void UIGuessColorProgress::SetStatus(int index, StatusType status) {
    switch (status) {
        case StatusType::Current: SetCurrent(index); break;
        case StatusType::Lose: SetLose(index); break;
        case StatusType::Win: SetWin(index); break;
        // A stored value outside the enumeration counts as not played.
        default: SetLock(index); break;
    }
}

void UIGuessColorProgress::SetLock(int index) { Draw(index, _lockSprite.Get(), false); }
void UIGuessColorProgress::SetCurrent(int index) { Draw(index, _currentSprite.Get(), true); }
void UIGuessColorProgress::SetLose(int index) { Draw(index, _loseSprite.Get(), false); }
void UIGuessColorProgress::SetWin(int index) { Draw(index, _winSprite.Get(), true); }

// The number counts from one, so index 2 reads "3"; an unnumbered status clears the text that an
// earlier status left.
void UIGuessColorProgress::Draw(int index, engine::ui::Sprite* sprite, bool numbered) {
    if (index < 0 || index >= static_cast<int>(_pointImages.size())) return;
    if (auto* image = _pointImages[static_cast<std::size_t>(index)].Get()) image->SetSprite(sprite);
    // The texts have a range check of their own, since their list may be shorter than the images'.
    if (index < static_cast<int>(_pointTexts.size()))
        if (auto* text = _pointTexts[static_cast<std::size_t>(index)].Get())
            text->SetText(numbered ? std::to_string(index + 1) : std::string());
}

// Has no range check: the index must lie within _pointImages, as LoadLevel's loop ensures.
void UIGuessColorProgress::SetShown(int index, bool shown) {
    if (auto* image = _pointImages[static_cast<std::size_t>(index)].Get()) image->Owner()->SetActive(shown);
}

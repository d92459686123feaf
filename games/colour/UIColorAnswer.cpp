/*
 * Builds a row of colour choices and reacts to the pick. LoadLevel clears the markers, draws the
 * colours into _colors with the right one first, shuffles them and hands them to the buttons by
 * index. From then on a button is judged by the colour it carries, so nothing records where the
 * right one landed. SelectColorButton stores the pick in _index, which the overloads without an
 * index use later. Markers are placed by copying a button's position.
 */
#include "games/colour/UIColorAnswer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"

RINGLET_DEFINE_TYPE(UIColorAnswer, "UIColorAnswer") {
    type.Field("_colorButtons", &UIColorAnswer::_colorButtons)
        .Field("_selectRT", &UIColorAnswer::_selectRT)
        .Field("_tickRT", &UIColorAnswer::_tickRT)
        .Field("_xRT", &UIColorAnswer::_xRT)
        .Field("_handRT", &UIColorAnswer::_handRT)
        .Field("_offsetHand", &UIColorAnswer::_offsetHand)
        .Field("_timeAnimHand", &UIColorAnswer::_timeAnimHand)
        .Field("_distanceColor", &UIColorAnswer::_distanceColor)
        .Field("_onSelectEvent", &UIColorAnswer::_onSelectEvent);
    type.Method("Hint", &UIColorAnswer::Hint);
}

void UIColorAnswer::LoadLevel(int level) {
    _level = level;
    SetShown(_selectRT.Get(), false);
    SetShown(_tickRT.Get(), false);
    SetShown(_xRT.Get(), false);
    HideHandObject();
    // These three steps depend on their order: SetColors leaves the right colour in slot 0, the
    // shuffle moves it, and only then do the buttons receive their slots.
    SetColors();
    ShuffleColors();
    SetColorButtons();
    for (auto& button : _colorButtons)
        if (button) button->Interactable(true);
}

void UIColorAnswer::SelectColorButton(int index) {
    // The pick is stored and the row locked before the event goes out, so a listener can already
    // call IsCorrect() or ShowTickObject() for this pick.
    _index = index;
    for (auto& button : _colorButtons)
        if (button) button->Interactable(false);
    PlaceOn(_selectRT.Get(), index);
    HideHandObject();
    _onSelectEvent.Invoke();
}

bool UIColorAnswer::IsCorrect(int index) const {
    const UIColorButton* button = Button(index);
    return button && _guessColorSO && button->IsCorrect(_guessColorSO->CorrectColor(_level));
}

void UIColorAnswer::ShowTickObject(int index) { PlaceOn(_tickRT.Get(), index); }

void UIColorAnswer::ShowXObject(int index) { PlaceOn(_xRT.Get(), index); }

void UIColorAnswer::Hint() {
    for (int i = 0; i < static_cast<int>(_colorButtons.size()); ++i)
        if (IsCorrect(i)) {
            ShowHandObject(i);
            return;
        }
}

void UIColorAnswer::DecreaseButton(int amount) {
    std::vector<UIColorButton*> wrong;
    for (int i = 0; i < static_cast<int>(_colorButtons.size()); ++i)
        if (UIColorButton* button = Button(i); button && !IsCorrect(i)) wrong.push_back(button);
    // Four buttons have three wrong ones, so an amount of 2 hides two, 9 is cut to three and -1
    // becomes 0. The right button never enters the list and so stays.
    const int n = std::clamp(amount, 0, static_cast<int>(wrong.size()));
    for (int i = 0; i < n; ++i) wrong[static_cast<std::size_t>(i)]->Owner()->SetActive(false);
}

void UIColorAnswer::ShowHandObject(int index) {
    engine::AnchoredTransform* hand = _handRT.Get();
    UIColorButton* button = Button(index);
    if (!hand || !button) return;
    // The loops below have no end, so earlier ones must be killed or two sets would pull on the
    // same hand.
    engine::Tween::Kill(hand);
    // Every showing swings from the hand's own size, whatever the last one was cut off at.
    hand->SetLocalScale(engine::Vector3::One());
    const engine::Vector3 placed = button->GetTransform()->Position() + _offsetHand;
    hand->SetPosition(placed);
    hand->Owner()->SetActive(true);
    engine::Tween::LocalScale(hand, 0.8f, _timeAnimHand)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::CycleMode::PingPong);
    // The hand swings between its place and a point 0.5 left and 0.5 up, in step with the scaling
    // because both take _timeAnimHand.
    engine::Tween::Position(hand, placed + engine::Vector3{-0.5f, 0.5f, 0}, _timeAnimHand)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::CycleMode::PingPong);
}

void UIColorAnswer::HideHandObject() {
    engine::AnchoredTransform* hand = _handRT.Get();
    if (!hand) return;
    hand->Owner()->SetActive(false);
    engine::Tween::Kill(hand);
}

void UIColorAnswer::SetColors() {
    const std::size_t n = _colorButtons.size();
    // One slot per button, even for a null reference, keeps colour and button indices equal.
    _colors.assign(n, engine::Color{});
    if (n == 0) return;
    _colors[0] = _guessColorSO ? _guessColorSO->CorrectColor(_level) : engine::Color::White();
    for (std::size_t i = 1; i < n; ++i) {
        engine::Color farthest;
        // Starting below zero makes the first rejected draw the farthest so far, so a fallback
        // exists even if that draw matches an earlier colour exactly.
        float farthestDistance = -1;
        bool found = false;
        for (int draw = 0; draw < kMaxColorDraws && !found; ++draw) {
            // Separate statements fix the order red, green, blue; as constructor arguments the
            // three calls could run in any order and a seeded row could differ.
            const float r = engine::Random::Value();
            const float g = engine::Random::Value();
            const float b = engine::Random::Value();
            const engine::Color color(r, g, b, 1);
            // Only the first i slots are compared, since the later ones aren't drawn yet.
            const float distance = NearestDistance(color, i);
            if (distance >= _distanceColor) {
                _colors[i] = color;
                found = true;
            } else if (distance > farthestDistance) {
                farthest = color;
                farthestDistance = distance;
            }
        }
        if (found) continue;
        _colors[i] = farthest;
        engine::Log::Warning("UIColorAnswer: no colour far enough from the others after " +
                                 std::to_string(kMaxColorDraws) + " draws for button " + std::to_string(i) +
                                 "; the farthest draw is kept",
                             this);
    }
}

float UIColorAnswer::NearestDistance(engine::Color color, std::size_t count) const {
    float nearest = std::numeric_limits<float>::infinity();
    for (std::size_t j = 0; j < count; ++j) {
        const engine::Color d = color - _colors[j];
        // Alpha is left out. From black, (0.1, 0.1, 0.1) is sqrt(0.03), about 0.17 away, which is
        // too near for the default 0.3.
        nearest = std::min(nearest, std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b));
    }
    return nearest;
}

void UIColorAnswer::ShuffleColors() {
    const int n = static_cast<int>(_colors.size());
    for (int i = 0; i < n; ++i) {
        // Picking from i up to n - 1, itself included, gives each order the same chance if the
        // draws are even.
        const int k = engine::Random::Range(i, n);
        std::swap(_colors[static_cast<std::size_t>(i)], _colors[static_cast<std::size_t>(k)]);
    }
}

void UIColorAnswer::SetColorButtons() {
    for (std::size_t i = 0; i < _colorButtons.size(); ++i) {
        UIColorButton* button = _colorButtons[i].Get();
        if (!button) continue;
        button->SetColor(_colors[i]);
        // This also brings back buttons that DecreaseButton switched off in the level before.
        button->Owner()->SetActive(true);
    }
}

UIColorButton* UIColorAnswer::Button(int index) const {
    if (index < 0 || index >= static_cast<int>(_colorButtons.size())) return nullptr;
    return _colorButtons[static_cast<std::size_t>(index)].Get();
}

void UIColorAnswer::PlaceOn(engine::AnchoredTransform* marker, int index) {
    // With a bad index or an empty reference the marker keeps its place and state.
    UIColorButton* button = Button(index);
    if (!marker || !button) return;
    marker->SetPosition(button->GetTransform()->Position());
    SetShown(marker, true);
}

void UIColorAnswer::SetShown(engine::AnchoredTransform* marker, bool shown) {
    if (marker) marker->Owner()->SetActive(shown);
}

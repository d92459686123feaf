#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/object/AnchoredTransform.h"
#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "engine/ui/DesignerEvent.h"
#include "games/colour/GuessColorSO.h"
#include "games/colour/UIColorButton.h"

// The answer row: one button carries the level's right colour, the others random colours at
// least `_distanceColor` from it and from each other, in shuffled places. It places the selection
// frame, the tick, the cross and the pulsing hint hand over its buttons, judges a button and
// removes wrong ones for the decrease booster.
class UIColorAnswer : public engine::Script {
    RINGLET_TYPE(UIColorAnswer, engine::Script)
public:
    // Draws per random colour before the farthest one drawn is taken instead: a distance or a
    // row too large for the colour cube would otherwise keep drawing for ever.
    static constexpr int kMaxColorDraws = 1000;

    void Setup(GuessColorSO* asset) { _guessColorSO = asset; }
    // New colours for `level`, every button shown and interactable, no marker or hand.
    void LoadLevel(int level);
    // A button's tap: the pick is kept, the row locks and the selection event goes out.
    void SelectColorButton(int index);
    bool IsCorrect(int index) const;
    bool IsCorrect() const { return IsCorrect(_index); }
    void ShowTickObject(int index);
    void ShowTickObject() { ShowTickObject(_index); }
    void ShowXObject(int index);
    void ShowXObject() { ShowXObject(_index); }
    // The hand points at the right button.
    void Hint();
    // Hides up to `amount` wrong buttons, the first ones in button order.
    void DecreaseButton(int amount);
    void ShowHandObject(int index);
    void HideHandObject();

    const std::vector<engine::Color>& Colors() const { return _colors; }
    const std::vector<engine::Ref<UIColorButton>>& ColorButtons() const { return _colorButtons; }
    int Index() const { return _index; }
    int Level() const { return _level; }
    engine::ui::DesignerEvent<>& OnSelectEvent() { return _onSelectEvent; }

private:
    void SetColors();
    void ShuffleColors();
    void SetColorButtons();
    // The distance over red, green and blue from `color` to the nearest of the first `count`
    // colours.
    float NearestDistance(engine::Color color, std::size_t count) const;
    UIColorButton* Button(int index) const;
    void PlaceOn(engine::AnchoredTransform* marker, int index);
    static void SetShown(engine::AnchoredTransform* marker, bool shown);

    std::vector<engine::Ref<UIColorButton>> _colorButtons;
    engine::Ref<engine::AnchoredTransform> _selectRT;
    engine::Ref<engine::AnchoredTransform> _tickRT;
    engine::Ref<engine::AnchoredTransform> _xRT;
    engine::Ref<engine::AnchoredTransform> _handRT;
    engine::Vector3 _offsetHand;
    float _timeAnimHand = 0.8f;
    float _distanceColor = 0.3f;
    engine::ui::DesignerEvent<> _onSelectEvent;
    engine::Ref<GuessColorSO> _guessColorSO;
    std::vector<engine::Color> _colors;
    int _level = 0;
    int _index = 0;
};

#pragma once
#include <functional>

// The boosters of the quiz screen. Every tap plays the click sound (no haptic), reports the
// button and the item used, and asks for a rewarded ad under the one placement that all the
// boosters share; the booster's effect runs only once the reward is earned.
class QuizBooster {
public:
    enum class Kind { Swap, Decrease, Hint };

    static constexpr const char* kPlacement = "Booster_Swap";

    QuizBooster() = delete;

    static void Use(Kind kind, std::function<void()> effect);
    // "PanelGameplay_Swap", "PanelGameplay_Decrease", "PanelGameplay_Hint".
    static const char* ButtonName(Kind kind);
    // "Swap", "Decrease", "Hint".
    static const char* ItemName(Kind kind);
};

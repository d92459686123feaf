/*
 * Holds the per-state settings for three ways a control can show its state: tints, sprites or
 * animator triggers. Each struct is plain data plus a DeclareFields() that hands the builder a
 * name and a member pointer for each field. A member added to a struct needs its own line there
 * too, or the builder never hears of it.
 */
#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/object/Serial.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

// The tints of a colour-tint transition, one per state.
struct StateColors {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    // Same default as highlightedColor, so the two states look alike until one of them is changed.
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    // The one default with an alpha below 1, so the disabled state also fades the graphic.
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    static void DeclareFields(RecordBuilder<StateColors>& b) {
        b.Field("normalColor", &StateColors::normalColor);
        b.Field("highlightedColor", &StateColors::highlightedColor);
        b.Field("pressedColor", &StateColors::pressedColor);
        b.Field("selectedColor", &StateColors::selectedColor);
        b.Field("disabledColor", &StateColors::disabledColor);
        b.Field("colorMultiplier", &StateColors::colorMultiplier);
        b.Field("fadeDuration", &StateColors::fadeDuration);
    }
};

// The sprites of a sprite-swap transition; the image's own sprite is the normal one.
struct StateSprites {
    // No state has a default sprite; these name none until they are set.
    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> disabledSprite;

    static void DeclareFields(RecordBuilder<StateSprites>& b) {
        b.Field("highlightedSprite", &StateSprites::highlightedSprite);
        b.Field("pressedSprite", &StateSprites::pressedSprite);
        b.Field("selectedSprite", &StateSprites::selectedSprite);
        b.Field("disabledSprite", &StateSprites::disabledSprite);
    }
};

// The animator triggers of an animation transition.
struct StateTriggers {
    // Trigger names are free text, and each defaults to the name of its state.
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";

    static void DeclareFields(RecordBuilder<StateTriggers>& b) {
        b.Field("normalTrigger", &StateTriggers::normalTrigger);
        b.Field("highlightedTrigger", &StateTriggers::highlightedTrigger);
        b.Field("pressedTrigger", &StateTriggers::pressedTrigger);
        b.Field("selectedTrigger", &StateTriggers::selectedTrigger);
        b.Field("disabledTrigger", &StateTriggers::disabledTrigger);
    }
};

}  // namespace engine::ui

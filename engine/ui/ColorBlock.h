/*
 * Plain records for the three ways a control can show its state: tints, swapped sprites or
 * animator triggers. Each has a DeclareFields that ties its members to the keys used when the
 * record is read or written as data.
 */
#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/object/Serial.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

// The tints of a colour-tint transition, one per state.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    // Starts with the same grey as the pressed tint but about half transparent, so the two states
    // can be told apart.
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    // The keys are separate strings, not taken from the member names. Renaming a member leaves the
    // data format alone, while changing a key means existing data no longer matches it.
    static void DeclareFields(RecordBuilder<ColorBlock>& b) {
        b.Field("m_NormalColor", &ColorBlock::normalColor);
        b.Field("m_HighlightedColor", &ColorBlock::highlightedColor);
        b.Field("m_PressedColor", &ColorBlock::pressedColor);
        b.Field("m_SelectedColor", &ColorBlock::selectedColor);
        b.Field("m_DisabledColor", &ColorBlock::disabledColor);
        b.Field("m_ColorMultiplier", &ColorBlock::colorMultiplier);
        b.Field("m_FadeDuration", &ColorBlock::fadeDuration);
    }
};

// The sprites of a sprite-swap transition; the image's own sprite is the normal one.
struct SpriteState {
    // There is no entry for the normal state, so a switch back to it has to use the image's own
    // sprite.
    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> selectedSprite;
    Ref<Sprite> disabledSprite;

    static void DeclareFields(RecordBuilder<SpriteState>& b) {
        b.Field("m_HighlightedSprite", &SpriteState::highlightedSprite);
        b.Field("m_PressedSprite", &SpriteState::pressedSprite);
        b.Field("m_SelectedSprite", &SpriteState::selectedSprite);
        b.Field("m_DisabledSprite", &SpriteState::disabledSprite);
    }
};

// The animator triggers of an animation transition.
struct AnimationTriggers {
    // These are defaults that data can replace, and an animator has to use the same names for its
    // triggers to respond.
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";

    static void DeclareFields(RecordBuilder<AnimationTriggers>& b) {
        b.Field("m_NormalTrigger", &AnimationTriggers::normalTrigger);
        b.Field("m_HighlightedTrigger", &AnimationTriggers::highlightedTrigger);
        b.Field("m_PressedTrigger", &AnimationTriggers::pressedTrigger);
        b.Field("m_SelectedTrigger", &AnimationTriggers::selectedTrigger);
        b.Field("m_DisabledTrigger", &AnimationTriggers::disabledTrigger);
    }
};

}  // namespace engine::ui

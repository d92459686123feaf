#pragma once
#include "engine/object/Script.h"
#include "engine/tween/TweenHandle.h"

// A part of a panel that animates one property between a hidden and a shown value. The panel
// starts every element's show or hide and waits for the longest Duration, so Duration counts
// even when the element ignores the call (its object is inactive).
class UIElementAnim : public engine::Script {
    RINGLET_TYPE(UIElementAnim, engine::Script)
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;

    float Duration() const { return m_duration; }
    void Duration(float seconds) { m_duration = seconds; }
    const engine::TweenHandle& TweenHandle() const { return m_tweener; }
    void TweenHandle(const engine::TweenHandle& tween) { m_tweener = tween; }

protected:
    // Tweens bound to the transform (moves, scales) must not outlive the element.
    void OnDestroy() override;

    // Calls on an element whose object is off, by itself or through a parent, are ignored.
    bool IsActiveElement() const;
    // A new tween replaces the running one, so two tweens never pull the same value apart.
    void Replace(const engine::TweenHandle& tween);

    float m_duration = 0.25f;
    engine::TweenHandle m_tweener;
};

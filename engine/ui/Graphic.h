#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/object/LifecycleComponent.h"
#include "engine/object/AnchoredTransform.h"
#include "engine/ui/DrawState.h"
#include "engine/ui/Material.h"

namespace engine::ui {

class Canvas;

// Something drawn on a canvas: a colour, whether it takes touches, a material, and its renderer
// tint. What the screen shows is the colour times the renderer tint, with the alpha of the canvas
// groups above. Cross-fades tween the renderer tint on game time (or real time when asked); a
// graphic whose object is inactive takes the end value at once, as nothing can run on it.
class Graphic : public LifecycleComponent {
    RINGLET_TYPE(Graphic, LifecycleComponent)
public:
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    bool IsTouchTarget() const { return _touchTarget; }
    void SetTouchTarget(bool value) { _touchTarget = value; }

    AnchoredTransform* Anchored() const;
    // The nearest canvas on the path, the graphic's own object included.
    Canvas* GetCanvas() const;
    DrawState& GetDrawState() { return _renderer; }
    const DrawState& GetDrawState() const { return _renderer; }

    // The material in use; a graphic without a designer material gets one of its own.
    Material* GetMaterial();
    void SetMaterial(Material* m) { _material = m; }
    virtual Texture* MainTexture() const;

    void FadeAlphaTo(float alpha, float duration, bool ignoreTimeScale);
    void FadeColorTo(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    bool IsCrossFading() const { return _fade.active; }
    // Moves a running cross-fade on; false once it is over.
    bool AdvanceCrossFade(float scaledDelta, float unscaledDelta);

    // The colour drawn before canvas groups: colour times renderer tint.
    Color DrawnColor() const { return _color * _renderer.GetColor(); }
    // Whether a point in the graphic's local space takes a touch.
    virtual bool HitTest(Vector2 localPoint) const;
    virtual void SizeToSprite() {}

private:
    struct Fade {
        bool active = false;
        Color from, to;
        float elapsed = 0;
        float duration = 0;
        bool ignoreTimeScale = false;
    };
    Color _color = Color::White();
    bool _touchTarget = true;
    Ref<Material> _material;
    std::shared_ptr<Material> _ownMaterial;
    DrawState _renderer;
    Fade _fade;
};

}  // namespace engine::ui

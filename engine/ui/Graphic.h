#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Material.h"

namespace engine::ui {

class Canvas;

// Something drawn on a canvas: a colour, whether it takes touches, a material, and its renderer
// tint. What the screen shows is the colour times the renderer tint, with the alpha of the canvas
// groups above. Cross-fades tween the renderer tint on game time (or real time when asked); a
// graphic whose object is inactive takes the end value at once, as nothing can run on it.
class Graphic : public Behaviour {
    RINGLET_TYPE(Graphic, Behaviour)
public:
    Color color() const { return _color; }
    void color(Color c) { _color = c; }
    bool raycastTarget() const { return _raycastTarget; }
    void raycastTarget(bool value) { _raycastTarget = value; }

    RectTransform* rectTransform() const;
    // The nearest canvas on the path, the graphic's own object included.
    Canvas* canvas() const;
    CanvasRenderer& canvasRenderer() { return _renderer; }
    const CanvasRenderer& canvasRenderer() const { return _renderer; }

    // The material in use; a graphic without a designer material gets one of its own.
    Material* material();
    void material(Material* m) { _material = m; }
    virtual Texture* mainTexture() const;

    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    bool isCrossFading() const { return _fade.active; }
    // Moves a running cross-fade on; false once it is over.
    bool AdvanceCrossFade(float scaledDelta, float unscaledDelta);

    // The colour drawn before canvas groups: colour times renderer tint.
    Color drawnColor() const { return _color * _renderer.GetColor(); }
    // Whether a point in the graphic's local space takes a touch.
    virtual bool Raycast(Vector2 localPoint) const;
    virtual void SetNativeSize() {}

private:
    struct Fade {
        bool active = false;
        Color from, to;
        float elapsed = 0;
        float duration = 0;
        bool ignoreTimeScale = false;
    };
    Color _color = Color::White();
    bool _raycastTarget = true;
    Ref<Material> _material;
    std::shared_ptr<Material> _ownMaterial;
    CanvasRenderer _renderer;
    Fade _fade;
};

}  // namespace engine::ui

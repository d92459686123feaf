#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A graphic that shows a sprite, optionally filled to a fraction (progress bars, timers).
class Image : public Graphic {
    RINGLET_TYPE(Image, Graphic)
public:
    Sprite* sprite() const { return _sprite.Get(); }
    void sprite(Sprite* s);
    // Keeps a sprite made at run time alive while the image shows it.
    void sprite(std::shared_ptr<Sprite> s);
    // A sprite shown instead of the designer's one (sprite-swap transitions use it).
    Sprite* overrideSprite() const { return _overrideSprite.Get(); }
    void overrideSprite(Sprite* s) { _overrideSprite = s; }
    Sprite* activeSprite() const { return _overrideSprite ? _overrideSprite.Get() : _sprite.Get(); }

    ImageType type() const { return _type; }
    void type(ImageType t) { _type = t; }
    FillMethod fillMethod() const { return _fillMethod; }
    void fillMethod(FillMethod m) { _fillMethod = m; }
    float fillAmount() const { return _fillAmount; }
    void fillAmount(float value);
    bool fillClockwise() const { return _fillClockwise; }
    void fillClockwise(bool v) { _fillClockwise = v; }
    int fillOrigin() const { return _fillOrigin; }
    void fillOrigin(int v) { _fillOrigin = v; }
    bool preserveAspect() const { return _preserveAspect; }
    void preserveAspect(bool v) { _preserveAspect = v; }

    Texture* mainTexture() const override;
    // Sizes the rectangle to the sprite's pixels at the canvas's reference pixels per unit.
    void SetNativeSize() override;

private:
    Ref<Sprite> _sprite;
    std::shared_ptr<Sprite> _ownedSprite;
    Ref<Sprite> _overrideSprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    int _fillOrigin = 0;
    bool _preserveAspect = false;
};

}  // namespace engine::ui

#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

enum class ImageMode { Simple, Sliced, Tiled, Filled };
enum class FillShape { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A graphic that shows a sprite, optionally filled to a fraction (progress bars, timers).
class Image : public Graphic {
    RINGLET_TYPE(Image, Graphic)
public:
    Sprite* GetSprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* s);
    // Keeps a sprite made at run time alive while the image shows it.
    void SetSprite(std::shared_ptr<Sprite> s);
    // A sprite shown instead of the designer's one (sprite-swap transitions use it).
    Sprite* OverrideSprite() const { return _overrideSprite.Get(); }
    void SetOverrideSprite(Sprite* s) { _overrideSprite = s; }
    Sprite* ActiveSprite() const { return _overrideSprite ? _overrideSprite.Get() : _sprite.Get(); }

    ImageMode GetMode() const { return _type; }
    void SetMode(ImageMode t) { _type = t; }
    FillShape Fill() const { return _fillMethod; }
    void SetFill(FillShape m) { _fillMethod = m; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float value);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool v) { _fillClockwise = v; }
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int v) { _fillOrigin = v; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool v) { _preserveAspect = v; }

    Texture* MainTexture() const override;
    // Sizes the rectangle to the sprite's pixels at the canvas's reference pixels per unit.
    void SizeToSprite() override;

private:
    Ref<Sprite> _sprite;
    std::shared_ptr<Sprite> _ownedSprite;
    Ref<Sprite> _overrideSprite;
    ImageMode _type = ImageMode::Simple;
    FillShape _fillMethod = FillShape::Radial360;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    int _fillOrigin = 0;
    bool _preserveAspect = false;
};

}  // namespace engine::ui

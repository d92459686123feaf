#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/object/Ref.h"
#include "engine/ui/Texture.h"

namespace engine::ui {

// How a graphic is drawn: its main texture and colour. Each graphic gets its own on first use.
class Material : public DataAsset {
    RINGLET_TYPE(Material, DataAsset)
public:
    Texture* MainTexture() const { return _mainTexture.Get(); }
    void SetMainTexture(Texture* t) {
        _mainTexture = t;
        _ownedTexture.reset();
    }
    // Keeps a texture made at run time alive while the material shows it.
    void SetMainTexture(std::shared_ptr<Texture> t) {
        _mainTexture = t.get();
        _ownedTexture = std::move(t);
    }
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }

private:
    Ref<Texture> _mainTexture;
    std::shared_ptr<Texture> _ownedTexture;
    Color _color = Color::White();
};

}  // namespace engine::ui

#pragma once
#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/Sprite.h"
#include "foundation/core/MySO.h"

// An item shown on a card: its picture, its kind and whether it is unlocked. An item that the
// designers did not unlock keeps its unlock flag in the preference store under its kind, "_"
// and its name.
class ItemUISO : public MySO {
    RINGLET_TYPE(ItemUISO, MySO)
public:
    engine::ui::Sprite* SprIcon() const { return _sprIcon.Get(); }
    const std::string& Type() const { return _type; }
    bool IsUnlocked() const;
    void IsUnlocked(bool value);

protected:
    std::string UnlockKey() const { return _type + "_" + _name; }

    engine::Ref<engine::ui::Sprite> _sprIcon;
    std::string _type;
    bool _isUnlocked = false;
};

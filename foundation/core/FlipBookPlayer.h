#pragma once
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Vector.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"
#include "engine/ui/Sprite.h"
#include "foundation/core/FlipBook.h"
#include "foundation/core/SingletonRegistry.h"

// Plays a list of sprites as a flip-book on a drawer (anything with SetSprite), one frame every
// m_timeWait seconds of physics time while its object is active. Each player names its drawer
// field itself.
template <class Drawer>
class FlipBookPlayer : public engine::Script {
    RINGLET_TEMPLATE_TYPE(FlipBookPlayer<Drawer>, engine::Script, SingletonTypeName("FlipBookPlayer", typeid(Drawer))) {
        type.Field("m_timeWait", &FlipBookPlayer<Drawer>::m_timeWait)
            .Field("m_sprites", &FlipBookPlayer<Drawer>::m_sprites)
            .Field("m_index", &FlipBookPlayer<Drawer>::m_index)
            .Field("m_time", &FlipBookPlayer<Drawer>::m_time);
    }

public:
    bool IsVisible() const { return _isVisible; }
    void SetIsVisible(bool value) { _isVisible = value; }
    engine::Vector3 Position() const { return GetTransform()->Position(); }

protected:
    // Takes the drawer of its own object when none is set.
    void OnCreate() override {
        if (!_drawer) _drawer = GetComponent<Drawer>();
    }

    void OnFixedStep() override {
        if (!Owner()->IsActiveInTree()) return;
        const int count = static_cast<int>(m_sprites.size());
        if (count == 0) {
            if (!_warnedEmpty) engine::Log::Warning(GetType().fullName + ": there are no sprites to play", this);
            _warnedEmpty = true;
            return;
        }
        _warnedEmpty = false;
        if (!FlipBook::Advance(m_index, m_time, m_timeWait, count, engine::Time::FixedStep())) return;
        if (_drawer) _drawer->SetSprite(m_sprites[static_cast<std::size_t>(m_index % count)].Get());
    }

    engine::Ref<Drawer> _drawer;
    float m_timeWait = 0.1f;
    std::vector<engine::Ref<engine::ui::Sprite>> m_sprites;
    int m_index = 0;
    float m_time = 0;

private:
    bool _isVisible = false;
    bool _warnedEmpty = false;
};

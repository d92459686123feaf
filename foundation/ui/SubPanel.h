#pragma once
#include "engine/object/SceneObject.h"
#include "engine/ui/DesignerEvent.h"
#include "foundation/audio/SoundSO.h"
#include "foundation/core/MyBehaviour.h"
#include "foundation/ui/IShowHide.h"

// Switches one child panel of a screen on and off (a count-down, a result view). Everything
// happens within the call: the caller's callback, then the designer event, then on show the
// show sound. Its own flags make a repeated show or hide do nothing at all; IsShow reads the
// child object instead, which other code may switch behind the flags.
class SubPanel : public MyBehaviour {
    RINGLET_TYPE(SubPanel, MyBehaviour)
public:
    using Callback = IShowHide::Callback;

    virtual void Show(Callback callBack = {});
    virtual void Hide(Callback callBack = {});
    // The state change alone: no repeat guard, no designer event, no sound.
    virtual void OnShow(Callback callBack = {});
    virtual void OnHide(Callback callBack = {});
    virtual void PlaySoundShow();
    virtual void Show_Editor();
    virtual void Hide_Editor();

    bool IsShow() const;
    // A new active child "Panel" under this object.
    engine::SceneObject* CreatePanel();

protected:
    // Design-time reset: adopts the first child (or makes one) and takes the flags from it.
    void Reset() override;

    engine::ui::DesignerEvent<> _onShow;
    engine::ui::DesignerEvent<> _onHide;
    bool _isShow = false;
    bool _isHide = false;
    engine::Ref<SoundSO> _sfxShow;
    engine::Ref<engine::SceneObject> _panel;
};

#pragma once
#include <functional>

#include "engine/ui/Canvas.h"
#include "foundation/core/MyBehaviour.h"
#include "foundation/ui/MyLibPopup.h"

namespace MyLib {

// Opens pop-ups under its canvas, from a template or by reopening an instance it made before.
class PopupOpener : public MyBehaviour {
    RINGLET_TYPE(PopupOpener, MyBehaviour)
public:
    // A new instance of the template, grown from nothing to its own scale by Open.
    void OpenPopup(Popup* popupTemplate);
    // The given pop-up itself when the opener made it before, else a new instance of it; its
    // close callbacks get onClose. onOpen is not used.
    Popup* OpenPopupObj(Popup* popup, std::function<void()> onOpen, std::function<void()> onClose);

    engine::Ref<engine::ui::Canvas> Canvas;
};

}  // namespace MyLib

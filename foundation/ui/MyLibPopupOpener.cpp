/*
 * Opens pop-ups by activating them, placing them under the configured canvas and calling their
 * Open, either on a fresh copy or on an instance it made earlier.
 */
#include "foundation/ui/MyLibPopupOpener.h"

#include "engine/core/Log.h"
#include "engine/object/Documents.h"

namespace MyLib {

RINGLET_DEFINE_TYPE(PopupOpener, "MyLib.PopupOpener") { type.Field("Canvas", &PopupOpener::Canvas); }

namespace {

engine::Transform* Under(const engine::Ref<engine::ui::Canvas>& canvas) {
    return canvas ? canvas->GetTransform() : nullptr;
}

}  // namespace

void PopupOpener::OpenPopup(Popup* popupTemplate) {
    if (!popupTemplate) {
        engine::Log::Warning("No pop-up template to open", this);
        return;
    }
    Popup* popup = engine::Documents::Instantiate(*popupTemplate);
    popup->Owner()->SetActive(true);
    // Zeroed only after the instance is active and has recorded its own scale, which Open then
    // puts back.
    popup->GetTransform()->SetLocalScale({0, 0, 0});
    popup->GetTransform()->SetParent(Under(Canvas), false);
    popup->Open();
}

Popup* PopupOpener::OpenPopupObj(Popup* popup, std::function<void()>, std::function<void()> onClose) {
    if (!popup) {
        engine::Log::Warning("No pop-up to open", this);
        return nullptr;
    }
    // The flag is set on the copy and not on the template, so passing the template again makes
    // another copy, while passing the returned pop-up reopens it.
    Popup* opened = popup->WasCreated ? popup : engine::Documents::Instantiate(*popup);
    opened->WasCreated = true;
    if (onClose) opened->OnClose += std::move(onClose);
    opened->Owner()->SetActive(true);
    opened->GetTransform()->SetParent(Under(Canvas), false);
    opened->Open();
    return opened;
}

}  // namespace MyLib

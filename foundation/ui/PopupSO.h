#pragma once
#include "engine/object/Ref.h"
#include "foundation/core/MySO.h"
#include "foundation/ui/MyLibPopup.h"

// A pop-up template registered with the shared user-interface manager under the asset's name.
class PopupSO : public MySO {
    RINGLET_TYPE(PopupSO, MySO)
public:
    engine::Ref<MyLib::Popup> Popup;

    // Names the asset after its pop-up's full type name.
    void RenameSO() override;
};

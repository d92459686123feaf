/*
 * Sets the level's sprite and starts the focus pulse, at once if the watched object is active in
 * the tree, otherwise from a routine that polls for it. Disabling the component ends that wait.
 */
#include "games/colour/UICharacterColorIcon.h"

#include <algorithm>

#include "foundation/core/UtilGame.h"
#include "games/colour/FocusPulse.h"

RINGLET_DEFINE_TYPE(UICharacterColorIcon, "UICharacterColorIcon") {
    type.Field("_image", &UICharacterColorIcon::_image)
        .Field("_sprites", &UICharacterColorIcon::_sprites)
        .Field("_loadingObject", &UICharacterColorIcon::_loadingObject);
}

void UICharacterColorIcon::SetIcon(int index) {
    if (!_image || _sprites.empty()) return;
    // The empty check above keeps last at 0 or more, which std::clamp needs. With two sprites,
    // index 5 gives sprite 1 and -2 gives sprite 0.
    const int last = static_cast<int>(_sprites.size()) - 1;
    _image->SetSprite(_sprites[static_cast<std::size_t>(std::clamp(index, 0, last))].Get());
}

void UICharacterColorIcon::LoadLevel(int level) {
    SetIcon(level);
    CheckFocus();
}

void UICharacterColorIcon::CheckFocus() {
    DefaultStatus();
    if (_loadingObject && _loadingObject->IsActiveInTree()) {
        FocusAnim();
        return;
    }
    // Loading again during a wait replaces it, so two routines don't both start the pulse.
    UtilGame::Stop(_waitFocusRoutine, this);
    _waitFocusRoutine = Owner()->IsActiveInTree() ? StartRoutine(WaitFocus()) : engine::RoutineHandle();
}

engine::Routine UICharacterColorIcon::WaitFocus() {
    auto shows = engine::WaitUntil([this] { return _loadingObject && _loadingObject->IsActiveInTree(); });
    co_await shows;
    FocusAnim();
}

void UICharacterColorIcon::FocusAnim() { FocusPulse::Play(_image.Get(), _focusSequence); }

void UICharacterColorIcon::DefaultStatus() { FocusPulse::Reset(_image.Get()); }

void UICharacterColorIcon::OnDisable() { UtilGame::Stop(_waitFocusRoutine, this); }

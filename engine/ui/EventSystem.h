#pragma once
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine::ui {

// Turns the frame's pointers into events on the user interface. A touch goes to the topmost
// graphic under it that takes touches (see UIHierarchy::Raycast); press, release and click go to
// the first handler from there upwards, enter and exit to every object the pointer comes onto or
// leaves. A click needs the release over the object that took the press. With no finger down the
// mouse (pointer -1) is followed the same way. "Is the pointer over the UI" asks the same raycast.
class EventSystem {
public:
    static bool enabled();
    static void enabled(bool value);

    static std::vector<RaycastResult> RaycastAll(Vector2 screenPosition);
    // The topmost hit, or an invalid result.
    static RaycastResult Raycast(Vector2 screenPosition);
    // The mouse, which follows the first finger while one is down.
    static bool IsPointerOverGameObject();
    // A finger by its id; -1 is the mouse.
    static bool IsPointerOverGameObject(int pointerId);

    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* go);

    // One frame of pointer events from Input.
    static void Process();
    // The state of a pointer being followed, or none.
    static const PointerEventData* GetPointer(int pointerId);

    static void Reset();
};

}  // namespace engine::ui

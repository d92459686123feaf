#pragma once
#include <functional>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/PointerSample.h"
#include "engine/ui/TouchHit.h"

namespace engine::ui {

// Turns the frame's pointers into events on the user interface. A touch goes to the topmost
// graphic under it that takes touches (see UIHierarchy::HitTest); press, release and click go to
// the first handler from there upwards, enter and exit to every object the pointer comes onto or
// leaves. A click needs the release over the object that took the press. With no finger down the
// mouse (pointer -1) is followed the same way. "Is the pointer over the UI" asks the same raycast.
// Other spaces that take touches (the world's colliders) add a pass: it hears every pointer the
// dispatcher follows, after the user interface did, whether or not the UI took it.
class PointerDispatcher {
public:
    using Pass = std::function<void(const PointerSample&)>;
    // Engine wiring, added once while the program loads; it lives for the process (Reset keeps it).
    static void AddPass(Pass pass);

    static bool Enabled();
    static void SetEnabled(bool value);

    static std::vector<TouchHit> HitTestAll(Vector2 screenPosition);
    // The topmost hit, or an invalid result.
    static TouchHit HitTest(Vector2 screenPosition);
    // The mouse, which follows the first finger while one is down.
    static bool IsPointerOverUi();
    // A finger by its id; -1 is the mouse.
    static bool IsPointerOverUi(int pointerId);

    static SceneObject* Selected();
    static void SetSelected(SceneObject* go);

    // One frame of pointer events from Input.
    static void Process();
    // The state of a pointer being followed, or none.
    static const PointerEvent* GetPointer(int pointerId);

    static void Reset();
};

}  // namespace engine::ui

#pragma once
#include <vector>

#include "engine/core/Vector.h"
#include "engine/ui/Touch.h"

namespace engine::ui {

// Pointer and touch state of the current frame. Tests and the host inject fingers and the mouse;
// the input phase of each frame applies what was injected since the previous one, at most one
// press or release per finger per frame (a press and a release injected together span two
// frames, as a real tap does). The mouse follows the first finger, as on a phone.
class Input {
public:
    // Reading, for the app.
    static int TouchCount();
    static Touch GetTouch(int index);  // by order of arrival; a default touch when out of range
    static bool FindTouchOfFinger(int fingerId, Touch& out);
    static bool TouchSupported() { return true; }
    static bool MultiTouchEnabled() { return true; }
    static Vector2 MousePosition();
    // Whether a mouse was ever injected; a phone has none.
    static bool MousePresent();
    static Vector2 MousePositionDelta();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);  // pressed this frame
    static bool GetMouseButtonUp(int button);    // released this frame
    // The first finger or the left mouse button is held.
    static bool IsPrimaryPointerDown();

    // Injection, for tests and the host.
    static void TouchDown(int fingerId, Vector2 position);
    static void TouchMove(int fingerId, Vector2 position);
    static void TouchUp(int fingerId);
    static void TouchUp(int fingerId, Vector2 position);
    static void TouchCancel(int fingerId);
    static void MouseMove(Vector2 position);
    static void MouseDown(int button = 0);
    static void MouseUp(int button = 0);
    // Down now, up one frame later.
    static void Tap(int fingerId, Vector2 position);
    static bool HasPendingInput();
    static int FreeFingerId();

    // The input phase: ages last frame's touches, then applies the injected events.
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine::ui

/*
 * Collects touch and mouse events in a queue and turns them into state that can be polled for a
 * whole frame. The injecting calls only append to the queue; BeginFrame clears what belonged to
 * the last frame, applies the events in order and holds back those that would hide a press or
 * release. The first touch also acts as the mouse pointer and as button 0. Everything lives in the
 * one State behind S(), which Reset replaces.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {
namespace {

constexpr int kMouseButtons = 3;
// Buttons 0 to 2 use -1000 to -1002 and mouse movement uses -999 in BeginFrame, so none of them
// waits for another.
constexpr int kMouseKey = -1000;  // queue key of the mouse, apart from every finger id

enum class Kind { Down, Move, Up, Cancel, MouseMove, MouseDown, MouseUp };

struct Pending {
    Kind kind;
    int id;  // finger id or mouse button
    Vector2 position;
    bool hasPosition;
};

struct State {
    std::vector<Touch> touches;
    std::vector<Pending> queue;
    Vector2 mouse;
    Vector2 mouseDelta;
    bool mousePresent = false;
    Vector2 lastTouch;
    bool held[kMouseButtons] = {};
    bool down[kMouseButtons] = {};
    bool up[kMouseButtons] = {};
};

State& S() {
    static State s;
    // The comma expression makes a static initializer out of the call, so the reset is registered
    // once, on first use.
    static const bool registered = (StaticReset::Register([] { Input::Reset(); }), true);
    (void)registered;
    return s;
}

// Also finds touches that ended this frame, as they stay listed until the next BeginFrame. The
// pointer is good only until the touch list changes.
Touch* Find(int fingerId) {
    for (auto& t : S().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool ValidButton(int button) { return button >= 0 && button < kMouseButtons; }

void MoveTo(Touch& t, Vector2 p) {
    // Several moves in one frame add up: from 0 to 5 to 12 leaves a delta of 12. A touch in Began
    // keeps its phase and a delta of zero.
    if (t.phase != TouchStage::Began) {
        t.deltaPosition += p - t.position;
        if (t.phase == TouchStage::Stationary) t.phase = TouchStage::Moved;
    }
    t.position = p;
}

// Applies one event; false when it has to wait for the next frame.
bool Apply(const Pending& e, std::set<int>& changed) {
    auto& s = S();
    // Moves add no key, so a move and the lift after it can share a frame, whereas a press and its
    // lift cannot. An event that is ignored still returns true, or it would stay queued.
    bool phaseChange = e.kind != Kind::Move && e.kind != Kind::MouseMove;
    int key = (e.kind == Kind::MouseDown || e.kind == Kind::MouseUp) ? kMouseKey - e.id : e.id;
    // A finger that came down or lifted this frame moves no more until the next one, so the
    // press is seen where it happened.
    if ((phaseChange || e.kind == Kind::Move) && changed.count(key)) return false;
    switch (e.kind) {
        case Kind::Down: {
            if (Find(e.id)) {
                Log::Warning("Input: finger " + std::to_string(e.id) + " is already down");
                return true;
            }
            Touch t;
            t.fingerId = e.id;
            t.position = t.rawPosition = e.position;
            t.phase = TouchStage::Began;
            s.touches.push_back(t);
            break;
        }
        case Kind::Move:
            if (Touch* t = Find(e.id); t && t->phase != TouchStage::Ended && t->phase != TouchStage::Canceled)
                MoveTo(*t, e.position);
            return true;
        case Kind::Up:
        case Kind::Cancel: {
            Touch* t = Find(e.id);
            if (!t || t->phase == TouchStage::Ended || t->phase == TouchStage::Canceled) return true;
            // Done before the phase is set, so the last step still counts in the delta of the
            // ending touch.
            if (e.hasPosition) MoveTo(*t, e.position);
            t->phase = e.kind == Kind::Up ? TouchStage::Ended : TouchStage::Canceled;
            break;
        }
        case Kind::MouseMove:
            s.mouseDelta += e.position - s.mouse;
            s.mouse = e.position;
            return true;
        case Kind::MouseDown:
            // A repeated press is dropped, so down marks only the change from released to held.
            if (s.held[e.id]) return true;
            s.held[e.id] = true;
            s.down[e.id] = true;
            break;
        case Kind::MouseUp:
            if (!s.held[e.id]) return true;
            s.held[e.id] = false;
            s.up[e.id] = true;
            break;
    }
    changed.insert(key);
    return true;
}

void Queue(Kind kind, int id, Vector2 p, bool hasPosition) {
    UISystem::EnsureHooks();
    // Set when the event is queued, not when it is applied, and cleared only by Reset.
    if (kind == Kind::MouseMove || kind == Kind::MouseDown || kind == Kind::MouseUp) S().mousePresent = true;
    S().queue.push_back({kind, id, p, hasPosition});
}

}  // namespace

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    auto& t = S().touches;
    if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
    return t[static_cast<std::size_t>(index)];
}

bool Input::FindTouchOfFinger(int fingerId, Touch& out) {
    if (Touch* t = Find(fingerId)) {
        out = *t;
        return true;
    }
    return false;
}

// A finger takes precedence over the mouse, including in the frame in which it ends.
Vector2 Input::MousePosition() {
    auto& s = S();
    if (!s.touches.empty()) return s.touches.front().position;
    // Without a mouse, the pointer stays where the last finger left the screen.
    return s.mousePresent ? s.mouse : s.lastTouch;
}

bool Input::MousePresent() { return S().mousePresent; }

Vector2 Input::MousePositionDelta() {
    return S().touches.empty() ? S().mouseDelta : S().touches.front().deltaPosition;
}

bool Input::GetMouseButton(int button) {
    if (!ValidButton(button)) return false;
    if (button == 0 && !S().touches.empty()) {
        // An ending finger no longer holds the button, but a real mouse button may, so the check
        // falls through to held.
        auto phase = S().touches.front().phase;
        if (phase != TouchStage::Ended && phase != TouchStage::Canceled) return true;
    }
    return S().held[button];
}

bool Input::GetMouseButtonDown(int button) {
    if (!ValidButton(button)) return false;
    if (button == 0 && !S().touches.empty() && S().touches.front().phase == TouchStage::Began) return true;
    return S().down[button];
}

bool Input::GetMouseButtonUp(int button) {
    if (!ValidButton(button)) return false;
    if (button == 0 && !S().touches.empty()) {
        auto phase = S().touches.front().phase;
        if (phase == TouchStage::Ended || phase == TouchStage::Canceled) return true;
    }
    return S().up[button];
}

bool Input::IsPrimaryPointerDown() { return GetMouseButton(0); }

void Input::TouchDown(int fingerId, Vector2 position) { Queue(Kind::Down, fingerId, position, true); }
void Input::TouchMove(int fingerId, Vector2 position) { Queue(Kind::Move, fingerId, position, true); }
void Input::TouchUp(int fingerId) { Queue(Kind::Up, fingerId, {}, false); }
void Input::TouchUp(int fingerId, Vector2 position) { Queue(Kind::Up, fingerId, position, true); }
void Input::TouchCancel(int fingerId) { Queue(Kind::Cancel, fingerId, {}, false); }
void Input::MouseMove(Vector2 position) { Queue(Kind::MouseMove, 0, position, true); }

void Input::MouseDown(int button) {
    if (!ValidButton(button)) {
        Log::Warning("Input: no mouse button " + std::to_string(button));
        return;
    }
    // Apply indexes the button arrays without a check, so invalid buttons must be stopped before
    // the queue.
    Queue(Kind::MouseDown, button, {}, false);
}

void Input::MouseUp(int button) {
    if (!ValidButton(button)) {
        Log::Warning("Input: no mouse button " + std::to_string(button));
        return;
    }
    Queue(Kind::MouseUp, button, {}, false);
}

// Takes two frames to play out: the press shows in one BeginFrame and the release, at the same
// position, in the next.
void Input::Tap(int fingerId, Vector2 position) {
    TouchDown(fingerId, position);
    TouchUp(fingerId);
}

bool Input::HasPendingInput() { return !S().queue.empty(); }

// Queued touch events count as taken too: with finger 0 down and a press of 1 waiting, the answer
// is 2. The id is not reserved, so a second call before any event is queued returns the same one.
int Input::FreeFingerId() {
    int id = 0;
    auto taken = [&](int f) {
        if (Find(f)) return true;
        for (auto& e : S().queue)
            if (e.kind != Kind::MouseMove && e.kind != Kind::MouseDown && e.kind != Kind::MouseUp && e.id == f)
                return true;
        return false;
    };
    while (taken(id)) ++id;
    return id;
}

void Input::BeginFrame() {
    auto& s = S();
    // Ended touches have been visible for one frame by now. They must go before the phases are
    // reset, or they would come back as Stationary.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchStage::Ended || t.phase == TouchStage::Canceled;
    });
    for (auto& t : s.touches) {
        t.phase = TouchStage::Stationary;
        t.deltaPosition = {};
    }
    s.mouseDelta = {};
    for (int b = 0; b < kMouseButtons; ++b) s.down[b] = s.up[b] = false;

    std::set<int> changed;
    std::set<int> deferred;
    std::vector<Pending> later;
    // Taken out first, so events queued during the loop go to a fresh list and do not disturb the
    // iteration.
    auto queue = std::move(s.queue);
    s.queue.clear();
    for (auto& e : queue) {
        // For down, move and up of finger 5 in one batch, the down applies now and the other two
        // wait; next frame both apply, as a move does not block the lift.
        int key = (e.kind == Kind::MouseDown || e.kind == Kind::MouseUp) ? kMouseKey - e.id
                  : e.kind == Kind::MouseMove                           ? kMouseKey + 1
                                                                        : e.id;
        // Once one event of a finger waits, the later ones wait behind it, in order.
        if (deferred.count(key) || !Apply(e, changed)) {
            deferred.insert(key);
            later.push_back(e);
        }
    }
    // Events injected while this ran (none today) stay behind the deferred ones.
    later.insert(later.end(), s.queue.begin(), s.queue.end());
    s.queue = std::move(later);
    // Refreshed while a touch is listed, so after the finger is gone MousePosition can still
    // answer its final place.
    if (!s.touches.empty()) s.lastTouch = s.touches.front().position;
}

// Drops waiting events and held buttons along with the touches, so no release is reported for
// them.
void Input::Reset() { S() = State{}; }

}  // namespace engine::ui

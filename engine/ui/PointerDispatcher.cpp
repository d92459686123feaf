/*
 * Process takes the frame's touches, or the mouse when there are none, and runs each through
 * Track. Track hit tests the position, updates enter and exit, then handles press and release, and
 * last calls the passes. What must last between frames sits in one State: an event record per
 * pointer id, the selection and the enabled flag. While disabled, Process returns before Track, so
 * the passes hear nothing either.
 */
#include "engine/ui/PointerDispatcher.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/HandlerDispatch.h"
#include "engine/ui/Input.h"
#include "engine/ui/UIHierarchy.h"

namespace engine::ui {
namespace {

// Shares the id space of the pointers map with finger ids, and matches the default pointerId of
// PointerEvent.
constexpr int kMousePointer = -1;

struct State {
    bool enabled = true;
    // A map keeps references to its entries valid when others are added, so Track can hold one
    // while handlers run.
    std::map<int, PointerEvent> pointers;
    Ref<SceneObject> selected;
    bool selecting = false;
};

State& S() {
    static State s;
    // Registers the reset once, on the first use of the state.
    static const bool registered = (StaticReset::Register([] { PointerDispatcher::Reset(); }), true);
    (void)registered;
    return s;
}

// Kept outside State so that Reset, which replaces the whole State, does not drop the passes.
std::vector<PointerDispatcher::Pass>& Passes() {
    static std::vector<PointerDispatcher::Pass> passes;
    return passes;
}

SceneObject* Parent(SceneObject* go) {
    Transform* p = go->GetTransform()->Parent();
    return p ? p->Owner() : nullptr;
}

bool IsAncestorOrSelf(SceneObject* ancestor, SceneObject* go) {
    for (SceneObject* g = go; g; g = Parent(g))
        if (g == ancestor) return true;
    return false;
}

// Nearest object that has both in its subtree, which may be a or b itself; null when either is
// null or they share no root.
SceneObject* CommonRoot(SceneObject* a, SceneObject* b) {
    if (!a || !b) return nullptr;
    for (SceneObject* g = a; g; g = Parent(g))
        if (IsAncestorOrSelf(g, b)) return g;
    return nullptr;
}

void Exit(PointerEvent& data, SceneObject* go) {
    HandlerDispatch::Execute<IExitReceiver>(go, "OnExited",
                                                [&](IExitReceiver& h) { h.OnExited(data); });
}

void Enter(PointerEvent& data, SceneObject* go) {
    HandlerDispatch::Execute<IEnterReceiver>(go, "OnEntered",
                                                 [&](IEnterReceiver& h) { h.OnEntered(data); });
}

void ExitAll(PointerEvent& data) {
    // The list is moved out first, so handlers already see an empty one. References that no longer
    // resolve are skipped.
    auto hovered = std::move(data.hovered);
    data.hovered.clear();
    for (auto it = hovered.rbegin(); it != hovered.rend(); ++it)
        if (SceneObject* g = it->Get()) Exit(data, g);
    data.pointerEnter = nullptr;
}

// Sends events only for the part of the hierarchy that changed. Moving from an icon to the button
// that holds it makes the button the common root: the icon hears an exit and the button hears
// nothing.
void HandleEnterExit(PointerEvent& data, SceneObject* target) {
    SceneObject* current = data.pointerEnter.Get();
    if (!target || !current) {
        ExitAll(data);
        if (!target) return;
    }
    if (current == target) return;
    // Null when nothing was hovered before, so the enter loop below then runs up to the root.
    SceneObject* common = CommonRoot(current, target);
    if (current) {
        for (SceneObject* g = current; g && g != common; g = Parent(g)) {
            Exit(data, g);
            // Entries whose object is gone are dropped on the way.
            std::erase_if(data.hovered, [g](const Ref<SceneObject>& r) { return r.Get() == g || !r; });
        }
    }
    data.pointerEnter = target;
    for (SceneObject* g = target; g && g != common; g = Parent(g)) {
        Enter(data, g);
        data.hovered.push_back(g);
    }
}

void Press(PointerEvent& data, SceneObject* hit) {
    data.eligibleForClick = true;
    data.delta = {};
    data.pressPosition = data.position;
    data.pressHit = data.currentHit;
    // A press elsewhere ends the selection (a focused text field stops editing).
    SceneObject* selectable = hit ? HandlerDispatch::GetEventHandler<ISelectReceiver>(hit) : nullptr;
    if (selectable != S().selected.Get()) PointerDispatcher::SetSelected(nullptr);
    SceneObject* pressed = nullptr;
    if (hit) {
        pressed = HandlerDispatch::ExecuteHierarchy<IPressReceiver>(
            hit, "OnPressed", [&](IPressReceiver& h) { h.OnPressed(data); });
        // With no press handler, the click handler stands in as the pressed object, so a control
        // that only listens for clicks can still be clicked.
        if (!pressed) pressed = HandlerDispatch::GetEventHandler<IClickReceiver>(hit);
    }
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    data.clickCount = 1;
}

// The object that took the press hears the release wherever the pointer is now, even on a cancel.
// A click also needs the click handler found under the pointer to be that same object.
void Release(PointerEvent& data, SceneObject* hit, bool canceled) {
    SceneObject* pressed = data.pointerPress.Get();
    if (pressed)
        HandlerDispatch::Execute<IReleaseReceiver>(pressed, "OnReleased",
                                                  [&](IReleaseReceiver& h) { h.OnReleased(data); });
    SceneObject* clickHandler = hit ? HandlerDispatch::GetEventHandler<IClickReceiver>(hit) : nullptr;
    if (!canceled && pressed && pressed == clickHandler && data.eligibleForClick)
        HandlerDispatch::Execute<IClickReceiver>(pressed, "OnClicked",
                                                     [&](IClickReceiver& h) { h.OnClicked(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
}

// Enter comes before press, and release before the final exit. When pressed and released are both
// set in one call, the press is handled first, so the click can still complete.
void Track(int pointerId, Vector2 position, Vector2 delta, bool pressed, bool released, bool canceled) {
    PointerEvent& data = S().pointers[pointerId];
    data.pointerId = pointerId;
    data.position = position;
    data.delta = delta;
    data.currentHit = PointerDispatcher::HitTest(position);
    SceneObject* hit = data.currentHit.object;
    HandleEnterExit(data, hit);
    if (pressed) Press(data, hit);
    if (released || canceled) {
        Release(data, hit, canceled);
        // A lifted finger is over nothing any more; the mouse stays where it is.
        if (pointerId != kMousePointer) {
            // The erase ends the life of data, so nothing below may use it; the passes are given
            // the parameters instead.
            ExitAll(data);
            S().pointers.erase(pointerId);
        }
    }
    for (auto& pass : Passes()) pass({pointerId, position, pressed, released, canceled});
}

}  // namespace

void PointerDispatcher::AddPass(Pass pass) { Passes().push_back(std::move(pass)); }

bool PointerDispatcher::Enabled() { return S().enabled; }
void PointerDispatcher::SetEnabled(bool value) { S().enabled = value; }

std::vector<TouchHit> PointerDispatcher::HitTestAll(Vector2 screenPosition) {
    if (!S().enabled) return {};
    return UIHierarchy::HitTest(screenPosition);
}

// Hits come topmost first, so the front one is the answer. While disabled the list is empty and
// the result invalid.
TouchHit PointerDispatcher::HitTest(Vector2 screenPosition) {
    auto all = HitTestAll(screenPosition);
    return all.empty() ? TouchHit{} : all.front();
}

bool PointerDispatcher::IsPointerOverUi() { return IsPointerOverUi(kMousePointer); }

bool PointerDispatcher::IsPointerOverUi(int pointerId) {
    if (pointerId == kMousePointer) {
        // On a phone without a mouse the "mouse" is the first finger, and nothing when none is down.
        if (Input::TouchCount() == 0 && !Input::MousePresent()) return false;
        return HitTest(Input::MousePosition()).IsValid();
    }
    Touch t;
    // A finger that is not down is over nothing.
    if (!Input::FindTouchOfFinger(pointerId, t)) return false;
    return HitTest(t.position).IsValid();
}

SceneObject* PointerDispatcher::Selected() { return S().selected.Get(); }

// Deselects the old object before selecting the new one; null just clears the selection. Setting
// the current object again sends no events.
void PointerDispatcher::SetSelected(SceneObject* go) {
    auto& s = S();
    // Stops a handler from starting a second change inside the first, which would mix up the two
    // sets of events.
    if (s.selecting) {
        Log::Error("Selection changed while a selection change was running; the new one is ignored");
        return;
    }
    if (s.selected.Get() == go) return;
    s.selecting = true;
    UiEvent data;
    if (SceneObject* old = s.selected.Get())
        HandlerDispatch::Execute<IDeselectReceiver>(old, "OnDeselected", [&](IDeselectReceiver& h) { h.OnDeselected(data); });
    // Set between the two events: OnDeselected still finds the old object in Selected, OnSelected
    // already finds the new one.
    s.selected = go;
    if (go) HandlerDispatch::Execute<ISelectReceiver>(go, "OnSelected", [&](ISelectReceiver& h) { h.OnSelected(data); });
    s.selecting = false;
}

void PointerDispatcher::Process() {
    if (!S().enabled) return;
    int count = Input::TouchCount();
    for (int i = 0; i < count; ++i) {
        Touch t = Input::GetTouch(i);
        Track(t.fingerId, t.position, t.deltaPosition, t.phase == TouchStage::Began, t.phase == TouchStage::Ended,
              t.phase == TouchStage::Canceled);
    }
    // The mouse is followed only in frames without touches, so a finger is not handled twice.
    if (count == 0 && Input::MousePresent())
        Track(kMousePointer, Input::MousePosition(), Input::MousePositionDelta(), Input::GetMouseButtonDown(0),
              Input::GetMouseButtonUp(0), false);
}

// The result points into the map: a finger's record goes when it lifts or is cancelled, and Reset
// drops them all.
const PointerEvent* PointerDispatcher::GetPointer(int pointerId) {
    auto it = S().pointers.find(pointerId);
    return it == S().pointers.end() ? nullptr : &it->second;
}

// Also turns the dispatcher back on and forgets pointers and selection without sending exit or
// deselect events.
void PointerDispatcher::Reset() { S() = State{}; }

}  // namespace engine::ui

/*
 * Turns touches and mouse input into enter, exit, down, up and click calls on scene objects, and
 * keeps track of the selected object. Process reads the input and passes each pointer to Track,
 * which finds the object under it, updates what is hovered and then handles press and release.
 * What has to last between calls is kept per pointer in one shared State, together with the
 * selection. Handlers run synchronously inside these steps, so the order in which state is written
 * decides what they see.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Input.h"
#include "engine/ui/UIHierarchy.h"

namespace engine::ui {
namespace {

// The mouse's key in the pointer map, where touches are keyed by finger id.
constexpr int kMousePointer = -1;

struct State {
    bool enabled = true;
    // Entries appear when a pointer is first tracked. A finger's entry goes when it lifts, and the
    // mouse's stays.
    std::map<int, PointerEventData> pointers;
    Ref<GameObject> selected;
    // True while select and deselect handlers run, to turn down nested changes.
    bool selecting = false;
};

State& S() {
    static State s;
    // The comma expression makes the registration run once, on first use of the state.
    static const bool registered = (StaticReset::Register([] { EventSystem::Reset(); }), true);
    (void)registered;
    return s;
}

GameObject* Parent(GameObject* go) {
    Transform* p = go->transform()->parent();
    return p ? p->gameObject() : nullptr;
}

bool IsAncestorOrSelf(GameObject* ancestor, GameObject* go) {
    for (GameObject* g = go; g; g = Parent(g))
        if (g == ancestor) return true;
    return false;
}

// The nearest object that contains both, which can be one of the two themselves. Null if either is
// null or they share no root.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (GameObject* g = a; g; g = Parent(g))
        if (IsAncestorOrSelf(g, b)) return g;
    return nullptr;
}

void Exit(PointerEventData& data, GameObject* go) {
    ExecuteEvents::Execute<IPointerExitHandler>(go, "OnPointerExit",
                                                [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
}

void Enter(PointerEventData& data, GameObject* go) {
    ExecuteEvents::Execute<IPointerEnterHandler>(go, "OnPointerEnter",
                                                 [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void ExitAll(PointerEventData& data) {
    // The list is moved out first, so the loop does not depend on data.hovered while exit handlers
    // run. Objects that have died since are skipped.
    auto hovered = std::move(data.hovered);
    data.hovered.clear();
    for (auto it = hovered.rbegin(); it != hovered.rend(); ++it)
        if (GameObject* g = it->Get()) Exit(data, g);
    data.pointerEnter = nullptr;
}

// Only the parts of the two paths that differ get calls. Going from Canvas/A/Icon to Canvas/B
// exits Icon and A and enters B, while Canvas hears nothing.
void HandleEnterExit(PointerEventData& data, GameObject* target) {
    GameObject* current = data.pointerEnter.Get();
    // With one end missing there is no shared ancestor: everything hovered is exited, and a new
    // target is entered all the way up to its root.
    if (!target || !current) {
        ExitAll(data);
        if (!target) return;
    }
    if (current == target) return;
    GameObject* common = CommonRoot(current, target);
    if (current) {
        for (GameObject* g = current; g && g != common; g = Parent(g)) {
            Exit(data, g);
            // Also clears out references to objects that have died.
            std::erase_if(data.hovered, [g](const Ref<GameObject>& r) { return r.Get() == g || !r; });
        }
    }
    data.pointerEnter = target;
    for (GameObject* g = target; g && g != common; g = Parent(g)) {
        Enter(data, g);
        data.hovered.push_back(g);
    }
}

void Press(PointerEventData& data, GameObject* hit) {
    data.eligibleForClick = true;
    data.delta = {};
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // A press elsewhere ends the selection (a focused text field stops editing).
    GameObject* selectable = hit ? ExecuteEvents::GetEventHandler<ISelectHandler>(hit) : nullptr;
    // A press on the selected object, or on something whose select handler is that object, keeps
    // the selection. Nothing is selected here; this step only clears.
    if (selectable != S().selected.Get()) EventSystem::SetSelectedGameObject(nullptr);
    GameObject* pressed = nullptr;
    if (hit) {
        pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            hit, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // An object that handles clicks but not presses is remembered too, or Release would have
        // nothing to match the click against.
        if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    }
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    data.clickCount = 1;
}

// The object that took the press hears the release even if the pointer has moved off it. A click
// also needs the release to lead to that same object: pressing a button's label and releasing on
// its background counts, since both lead up to the button. A cancelled touch gives the release
// without the click.
void Release(PointerEventData& data, GameObject* hit, bool canceled) {
    GameObject* pressed = data.pointerPress.Get();
    if (pressed)
        ExecuteEvents::Execute<IPointerUpHandler>(pressed, "OnPointerUp",
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = hit ? ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit) : nullptr;
    if (!canceled && pressed && pressed == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(pressed, "OnPointerClick",
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
}

// Hover is updated before the press, so an object hears enter before down. Press and release are
// tested separately, so a mouse button that goes down and up between two calls still makes a whole
// click.
void Track(int pointerId, Vector2 position, Vector2 delta, bool pressed, bool released, bool canceled) {
    PointerEventData& data = S().pointers[pointerId];
    data.pointerId = pointerId;
    data.position = position;
    data.delta = delta;
    data.pointerCurrentRaycast = EventSystem::Raycast(position);
    GameObject* hit = data.pointerCurrentRaycast.gameObject;
    HandleEnterExit(data, hit);
    if (pressed) Press(data, hit);
    if (released || canceled) {
        Release(data, hit, canceled);
        // A lifted finger is over nothing any more; the mouse stays where it is.
        if (pointerId != kMousePointer) {
            ExitAll(data);
            // Has to come last, because data refers to this map entry.
            S().pointers.erase(pointerId);
        }
    }
}

}  // namespace

bool EventSystem::enabled() { return S().enabled; }
void EventSystem::enabled(bool value) { S().enabled = value; }

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPosition) {
    if (!S().enabled) return {};
    return UIHierarchy::Raycast(screenPosition);
}

RaycastResult EventSystem::Raycast(Vector2 screenPosition) {
    auto all = RaycastAll(screenPosition);
    // The first result is taken as the one hit; with no results the returned value is empty.
    return all.empty() ? RaycastResult{} : all.front();
}

bool EventSystem::IsPointerOverGameObject() { return IsPointerOverGameObject(kMousePointer); }

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    if (pointerId == kMousePointer) {
        // On a phone without a mouse the "mouse" is the first finger, and nothing when none is down.
        if (Input::touchCount() == 0 && !Input::mousePresent()) return false;
        return Raycast(Input::mousePosition()).isValid();
    }
    Touch t;
    // A finger that is not touching the screen is over nothing.
    if (!Input::TryGetTouchByFingerId(pointerId, t)) return false;
    return Raycast(t.position).isValid();
}

GameObject* EventSystem::currentSelectedGameObject() { return S().selected.Get(); }

// Passing null clears the selection, and passing the object already selected does nothing, so its
// handlers are not called again.
void EventSystem::SetSelectedGameObject(GameObject* go) {
    auto& s = S();
    // A select or deselect handler that changes the selection itself ends up here, and its request
    // is dropped, not queued.
    if (s.selecting) {
        Log::Error("Selection changed while a selection change was running; the new one is ignored");
        return;
    }
    if (s.selected.Get() == go) return;
    s.selecting = true;
    BaseEventData data;
    if (GameObject* old = s.selected.Get())
        ExecuteEvents::Execute<IDeselectHandler>(old, "OnDeselect", [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // Written between the two calls, so a deselect handler still reads the old object as selected
    // and a select handler reads the new one.
    s.selected = go;
    if (go) ExecuteEvents::Execute<ISelectHandler>(go, "OnSelect", [&](ISelectHandler& h) { h.OnSelect(data); });
    s.selecting = false;
}

void EventSystem::Process() {
    if (!S().enabled) return;
    int count = Input::touchCount();
    for (int i = 0; i < count; ++i) {
        Touch t = Input::GetTouch(i);
        Track(t.fingerId, t.position, t.deltaPosition, t.phase == TouchPhase::Began, t.phase == TouchPhase::Ended,
              t.phase == TouchPhase::Canceled);
    }
    // The mouse is read only when there are no touches, so one gesture is not delivered twice
    // where a touch also moves the mouse position.
    if (count == 0 && Input::mousePresent())
        Track(kMousePointer, Input::mousePosition(), Input::mousePositionDelta(), Input::GetMouseButtonDown(0),
              Input::GetMouseButtonUp(0), false);
}

// The pointer leads into the map and stays valid until that finger lifts or Reset runs, so do not
// keep it. Null for a pointer that is not tracked.
const PointerEventData* EventSystem::GetPointer(int pointerId) {
    auto it = S().pointers.find(pointerId);
    return it == S().pointers.end() ? nullptr : &it->second;
}

// Drops hover, presses and selection without calling exit, release or deselect handlers, and
// switches the system back on.
void EventSystem::Reset() { S() = State{}; }

}  // namespace engine::ui

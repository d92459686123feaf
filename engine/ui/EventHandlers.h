#pragma once
#include "engine/ui/PointerEvent.h"

namespace engine::ui {

// What a component implements to hear pointer events. Only enabled components on active objects
// hear them. Down, up and click go to the first object on the path from the hit upwards that has
// a handler of that kind; enter and exit go to every object the pointer comes onto or leaves.

class IEnterReceiver {
public:
    virtual ~IEnterReceiver() = default;
    virtual void OnEntered(PointerEvent& eventData) = 0;
};

class IExitReceiver {
public:
    virtual ~IExitReceiver() = default;
    virtual void OnExited(PointerEvent& eventData) = 0;
};

class IPressReceiver {
public:
    virtual ~IPressReceiver() = default;
    virtual void OnPressed(PointerEvent& eventData) = 0;
};

class IReleaseReceiver {
public:
    virtual ~IReleaseReceiver() = default;
    virtual void OnReleased(PointerEvent& eventData) = 0;
};

class IClickReceiver {
public:
    virtual ~IClickReceiver() = default;
    virtual void OnClicked(PointerEvent& eventData) = 0;
};

class ISelectReceiver {
public:
    virtual ~ISelectReceiver() = default;
    virtual void OnSelected(UiEvent& eventData) = 0;
};

class IDeselectReceiver {
public:
    virtual ~IDeselectReceiver() = default;
    virtual void OnDeselected(UiEvent& eventData) = 0;
};

}  // namespace engine::ui

#pragma once
#include <vector>

namespace engine {
class LifecycleComponent;
}

namespace engine::ui {

class Canvas;
class Graphic;

// The frame work of the user interface. It hooks itself into the frame loop the first time any
// UI part needs it (again at each boot, and at the next use after a static reset): the input
// phase applies injected input, lays out and delivers pointer events; the routine phase advances
// cross-fades; after late updates the canvases and layout components are brought up to date.
class UISystem {
public:
    static void EnsureHooks();

    // One input phase, as the frame loop runs it.
    static void RunInputPhase();
    // Root canvas geometry from the screen, then every layout component under the canvases.
    static void RunLayout();
    static void RefreshCanvases();
    static void AdvanceCrossFades();

    static void RegisterCanvas(Canvas* canvas);
    static void UnregisterCanvas(Canvas* canvas);
    // Live canvases that have been created, in registration order.
    static std::vector<Canvas*> Canvases();
    static void StartCrossFade(Graphic* graphic);
    // Size fitters, grids and aspect fitters that are enabled; the layout pass runs only these.
    static void RegisterLayout(LifecycleComponent* component);
    static void UnregisterLayout(LifecycleComponent* component);

    // Makes sure every UI type is in the type registry, so documents can name them even when no
    // code of the program mentions one.
    static void RegisterTypes();

    static void Reset();
};

}  // namespace engine::ui

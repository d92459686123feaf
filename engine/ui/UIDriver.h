#pragma once
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/object/SceneObject.h"

namespace engine::ui {

class InputField;

// The outcome of a driver action: whether it was done, and what happened or what stopped it.
struct UIResult {
    bool ok = false;
    std::string message;
    explicit operator bool() const { return ok; }
};

// Works the user interface as a person would, for tests and the host program. Taps go through
// the real delivery path: a finger is injected at the object's centre on the screen and the
// input phase runs (at once, or by stepping whole frames). A tap on something that cannot take
// it is refused, and the message says what stops it. Paths are object names from the scene root
// ("Canvas/PanelChat/Back").
class UIDriver {
public:
    enum class Delivery {
        Direct,  // run only the input phase, twice (press, release): no time passes
        Frames   // step one whole frame for the press and one for the release
    };
    explicit UIDriver(Delivery delivery = Delivery::Direct, float frameDelta = 1.0f / 60.0f);

    // A finger down and up at a screen point, whatever is there.
    UIResult Tap(Vector2 screen);
    UIResult Click(const std::string& path);
    UIResult Click(SceneObject* go);
    // The topmost visible text that reads exactly `text`, and the control it belongs to.
    UIResult ClickText(const std::string& text);
    // Focuses the text field at `path` (with a tap, if it is not focused) and types into it.
    UIResult Type(const std::string& path, const std::string& text);
    // The enter key in the text field at `path` (focusing it first).
    UIResult Submit(const std::string& path);
    UIResult TypeAndSubmit(const std::string& path, const std::string& text);

    // Why a tap on the object would be refused; empty when it would reach it. On success
    // `point` is the screen point a tap would use.
    std::string WhyNotTappable(SceneObject* go, Vector2* point = nullptr) const;

    // What the screen shows now, one line per item, bottom layer first:
    //   canvas <path> order=<n>
    //   panel <path>[ alpha=<a>]
    //   image <path> sprite=<name|none>[ fill=<f>][ color=#RRGGBBAA]
    //   rawimage <path> texture=<name|none>[ color=#RRGGBBAA]
    //   text <path> "<text>"            (quotes, backslashes and line breaks escaped)
    //   button <path>[ disabled]
    //   toggle <path> on|off[ disabled]
    //   slider <path> value=<v>[ disabled]
    //   input <path> "<text>"[ focused][ disabled]
    //   scroll <path> vertical=<v>
    // Hidden things (inactive, under a disabled canvas, at alpha 0, clipped away, off the screen)
    // are left out; so are empty texts.
    std::string Dump() const;

private:
    // Finds the text field at `path` and gives it the focus with a tap if it has none.
    UIResult FocusField(const std::string& path, InputField*& field);
    void Deliver(Vector2 screen);
    void RunPhase();
    Delivery _delivery;
    float _frameDelta;
};

}  // namespace engine::ui

#pragma once
#include <string>
#include <vector>

namespace session {

// What a person could touch on the screen, read from the host's screen dump: the controls that
// are not disabled, with their paths, and the text field that has the focus, if any.
struct ScreenTargets {
    enum class Kind { Button, Toggle, Slider, Input, Scroll };
    struct Target {
        Kind kind;
        std::string path;
    };
    std::vector<Target> targets;
    std::string focusedInput;  // empty when no text field has the focus
    int lines = 0;             // items the dump listed, controls or not

    // `dump` is the host's transcript of one "screen" command, its indented lines as printed.
    static ScreenTargets Read(const std::string& dump);
};

}  // namespace session

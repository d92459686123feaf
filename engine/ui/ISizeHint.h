#pragma once

namespace engine::ui {

// A component that knows how large its rectangle wants to be (a text, a layout group); size
// fitters read it.
class ISizeHint {
public:
    virtual ~ISizeHint() = default;
    virtual float MinWidth() const { return 0; }
    virtual float MinHeight() const { return 0; }
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight() const = 0;
};

}  // namespace engine::ui

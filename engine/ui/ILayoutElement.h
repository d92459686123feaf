#pragma once

namespace engine::ui {

// A component that knows how large its rectangle wants to be (a text, a layout group); size
// fitters read it.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float minWidth() const { return 0; }
    virtual float minHeight() const { return 0; }
    virtual float preferredWidth() const = 0;
    virtual float preferredHeight() const = 0;
};

}  // namespace engine::ui

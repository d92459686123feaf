#pragma once

namespace engine::ui {

// What a camera tells a canvas drawn through it: the height in world units of its view at a
// distance in front of it. Camera components implement it; the canvas places itself at the
// camera's plane distance so that it fills that view.
class ICanvasCamera {
public:
    virtual ~ICanvasCamera() = default;
    virtual float ViewHeightAt(float distance) const = 0;
};

}  // namespace engine::ui

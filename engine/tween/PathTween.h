#pragma once
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/tween/ShakePath.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// A shake or punch: the value runs along a path of offsets from where it stood when the tween
// started, and ends there again. The path is made at that start (its random draws too), and
// kept for restarts, so a restarted shake repeats itself.
template <class Getter, class Setter>
class PathTween final : public TweenCore {
public:
    using PathMaker = std::function<std::vector<Vector3>()>;

    PathTween(Getter getter, Setter setter, PathMaker makePath, bool snapping)
        : _getter(std::move(getter)), _setter(std::move(setter)), _makePath(std::move(makePath)), _snapping(snapping) {
        SetEase(Ease::Linear);
    }

    bool Step(float dt) override { return StepFully(dt); }

protected:
    void Begin() override {
        _start = static_cast<Vector3>(_getter());
        _path = _makePath();
    }
    void ApplyAt(double position) override {
        Vector3 offset = ShakePath::At(_path, ProgressAt(position));
        // Snapping moves in whole units from the start, so the end is still the start itself.
        if (_snapping) offset = {std::round(offset.x), std::round(offset.y), std::round(offset.z)};
        _setter(_start + offset);
    }

private:
    Getter _getter;
    Setter _setter;
    PathMaker _makePath;
    bool _snapping;
    Vector3 _start;
    std::vector<Vector3> _path;
};

}  // namespace engine

#pragma once
#include <utility>

#include "engine/tween/ValueTween.h"

namespace engine {

// A value tween that reads and writes its value through a getter and a setter. Both are kept
// by their own types, so a frame costs one virtual call per tween and no std::function.
template <class T, class Getter, class Setter>
class AccessorTween final : public ValueTween<T> {
public:
    AccessorTween(Getter getter, Setter setter, T end)
        : ValueTween<T>(end), _getter(std::move(getter)), _setter(std::move(setter)) {}

    bool Step(float dt) override {
        if (this->AdvancePlainly(dt))
            return this->Guarded([this] { _setter(TweenLerp(this->_start, this->_end, this->PlainProgress())); });
        return StepSlowly(dt);
    }

protected:
    T Current() override { return static_cast<T>(_getter()); }
    void ApplyAt(double position) override { _setter(this->ValueAt(position)); }

private:
    // Kept out of Step, so that the short way needs no stack frame of its own.
    [[gnu::noinline]] bool StepSlowly(float dt) { return this->StepFully(dt); }

    Getter _getter;
    Setter _setter;
};

}  // namespace engine

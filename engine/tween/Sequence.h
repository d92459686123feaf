#pragma once
#include <functional>
#include <memory>

#include "engine/tween/TweenOptions.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// A handle on a sequence (made by Tween::Sequence): tweens, other sequences, pauses and
// callbacks placed one after another or side by side. A tween put into a sequence leaves the
// tween manager: it moves only with the sequence, on the sequence's time (game or real),
// its pauses and loops. Add the parts before the sequence first updates (the frame after it
// was made); later additions are refused with an error logged, as are tweens that already
// started, belong to another sequence or died.
class Sequence : public TweenOptions<Sequence> {
public:
    using TweenOptions::TweenOptions;

    // At the end of what the sequence holds so far.
    Sequence& Append(const TweenHandle& part) { return Add(Op::Append, 0, Core(part)); }
    Sequence& Append(const Sequence& part) { return Add(Op::Append, 0, Core(part)); }
    // Together with (starting at the same time as) the part last appended or inserted.
    Sequence& Join(const TweenHandle& part) { return Add(Op::Join, 0, Core(part)); }
    Sequence& Join(const Sequence& part) { return Add(Op::Join, 0, Core(part)); }
    // At `seconds` from the sequence's start.
    Sequence& Insert(float seconds, const TweenHandle& part) { return Add(Op::Insert, seconds, Core(part)); }
    Sequence& Insert(float seconds, const Sequence& part) { return Add(Op::Insert, seconds, Core(part)); }
    // A pause at the end.
    Sequence& AppendPause(float seconds);
    // A call when the sequence gets to its end so far, or to `seconds` from its start.
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float seconds, std::function<void()> fn);

private:
    enum class Op { Append, Join, Insert };
    template <class H>
    static std::shared_ptr<TweenCore> Core(const H& handle) {
        return handle.Any();
    }
    Sequence& Add(Op op, float seconds, const std::shared_ptr<TweenCore>& part);
};

}  // namespace engine

/*
 * Passes each building call on a sequence handle to the SequenceCore behind it, which Live() looks
 * up anew on every call. The calls return the handle so they can be chained, and the core's true
 * or false answer is dropped here.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace engine {
namespace {

// Unchecked cast: the core must be a SequenceCore, as the one Tween::Sequence makes is.
SequenceCore* AsSequence(const std::shared_ptr<TweenCore>& c) { return static_cast<SequenceCore*>(c.get()); }

}  // namespace

Sequence& Sequence::Add(Op op, float seconds, const std::shared_ptr<TweenCore>& part) {
    auto c = Live();
    if (!c) {
        Log::Error("Cannot add to the sequence: the sequence is no longer active");
        return *this;
    }
    auto* s = AsSequence(c);
    switch (op) {
        case Op::Append:
            s->Append(part);
            break;
        case Op::Join:
            s->Join(part);
            break;
        case Op::Insert:
            s->Insert(seconds, part);
            break;
    }
    return *this;
}

Sequence& Sequence::AppendPause(float seconds) {
    // On a dead handle this does nothing and, unlike Add, logs no error.
    if (auto c = Live()) AsSequence(c)->AppendPause(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto c = Live()) AsSequence(c)->AppendCallback(std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> fn) {
    if (auto c = Live()) AsSequence(c)->InsertCallback(seconds, std::move(fn));
    return *this;
}

}  // namespace engine

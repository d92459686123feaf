/*
 * Keeps parts sorted by start time on one timeline and moves each to its own local time whenever
 * the sequence moves. Adding goes through Place, which turns a part's delay into its place and
 * stretches the sequence's duration. Playing goes through ApplyAt, which splits the position into
 * cycle and fraction and gives the resulting time to MoveParts. A part's callback can kill the
 * sequence, so the killed state and Generation() are checked again after parts have moved.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/CallTween.h"
#include "engine/tween/TweenPool.h"

namespace engine {

SequenceCore::SequenceCore() { SetEase(Ease::Linear); }

SequenceCore::~SequenceCore() {
    // Handles can keep a part alive longer than the sequence, so it must not go on pointing to
    // this parent.
    for (auto& p : _parts) p.core->DetachFromParent();
}

bool SequenceCore::CanChange() const {
    const char* problem = nullptr;
    if (IsKilled()) problem = "the sequence is no longer active";
    else if (HasBegun()) problem = "the sequence has already started";
    if (!problem) return true;
    Log::Error(std::string("Cannot change the sequence: ") + problem);
    return false;
}

bool SequenceCore::CanAdd(const TweenCore* part) const {
    if (!CanChange()) return false;
    const char* problem = nullptr;
    if (!part) {
        problem = "there is no tween";
    } else if (part->IsKilled()) {
        problem = "the tween is no longer active";
    } else if (part->IsNested()) {
        problem = "the tween is already part of a sequence";
    } else if (part->HasBegun()) {
        problem = "the tween has already started";
    } else {
        // Walks up through the parents to catch loops over several levels: once s holds other,
        // other.Append(s) meets s as its parent.
        for (const TweenCore* s = this; s; s = s->Parent())
            if (s == part) problem = "a sequence cannot contain itself";
    }
    if (!problem) return true;
    Log::Error(std::string("Cannot add to the sequence: ") + problem);
    return false;
}

bool SequenceCore::Place(double at, const std::shared_ptr<TweenCore>& part, bool isTween) {
    if (!CanAdd(part.get())) return false;
    // Written as a negation so that NaN becomes 0 too, not just negative times.
    if (!(at > 0)) at = 0;
    // The delay becomes part of the place: a 0.25 s delay appended at 0.25 starts the part at 0.5.
    at += part->Delay();
    part->SetDelay(0);
    // Must come before FullDuration is read below, as _end needs a finite length.
    if (part->Loops() < 0) {
        Log::Warning("An endless tween plays once inside a sequence");
        part->SetLoops(1, part->Looping());
    }
    part->AttachTo(this);
    // upper_bound lands after equal times, so parts with the same start keep the order they were
    // added in.
    auto pos = std::upper_bound(_parts.begin(), _parts.end(), at, [](double t, const Part& p) { return t < p.at; });
    _parts.insert(pos, Part{part, at});
    // Callbacks leave _lastAt alone, so a Join after one still lines up with the last tween.
    if (isTween) _lastAt = at;
    // A part inside the timeline never shortens it: with _end at 2, a 0.5 s part at 1 leaves 2.
    _end = std::max(_end, at + part->FullDuration());
    SetDuration(static_cast<float>(_end));
    return true;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& part) { return Place(_end, part, true); }
bool SequenceCore::Join(const std::shared_ptr<TweenCore>& part) { return Place(_lastAt, part, true); }
bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& part) { return Place(at, part, true); }

bool SequenceCore::AppendPause(float seconds) {
    if (!CanChange()) return false;
    // No part is made; the next Append just starts later. Zero, negative and NaN pauses add
    // nothing.
    if (seconds > 0) _end += seconds;
    SetDuration(static_cast<float>(_end));
    return true;
}

bool SequenceCore::AppendCallback(std::function<void()> fn) { return InsertCallback(_end, std::move(fn)); }

bool SequenceCore::InsertCallback(double at, std::function<void()> fn) {
    auto call = TweenPool::Make<CallTween>();
    call->OnComplete(std::move(fn));
    return Place(at, call, false);
}

bool SequenceCore::Targets(const Object* target) const {
    // Also asks the live parts, so a sequence is found by the target of a tween nested inside it.
    if (TweenCore::Targets(target)) return true;
    for (auto& p : _parts)
        if (!p.core->IsKilled() && p.core->Targets(target)) return true;
    return false;
}

void SequenceCore::ApplyAt(double position) {
    std::int64_t cycle;
    double frac;
    CycleAt(position, cycle, frac);
    std::uint32_t generation = Generation();
    double length = Duration();
    // With a length of 1 and Restart loops, a step from 0.95 to 1.05 moves the parts to 1, rewinds
    // them and then shows 0.05. Without the stop at 1 the last parts would miss their ends.
    if (cycle > _shownCycle) {
        // Close the cycle shown so far at its end before the next one begins.
        MoveParts(IsBackCycle(_shownCycle) ? 0 : length);
        if (IsKilled() || generation != Generation()) return;
        // A PingPong cycle goes on from the end just reached, so its parts stay where they are.
        if (Looping() == CycleMode::Restart) RewindParts();
    }
    _shownCycle = cycle;
    // Linear (the default) stays in double: the parts' ends must land on their frames even in
    // long sequences.
    double time = Looping() == CycleMode::PingPong && (cycle & 1) ? 1 - frac : frac;
    if (GetEase() != Ease::Linear) time = Easing::Evaluate(GetEase(), static_cast<float>(time));
    MoveParts(time * length);
}

void SequenceCore::MoveParts(double time) {
    bool forward = time >= _shownTime;
    _shownTime = time;
    std::uint32_t generation = Generation();
    // Answers false only when the walk must stop because a callback killed the sequence or changed
    // its generation; a skipped part answers true.
    auto visit = [&](Part& part) {
        TweenCore& c = *part.core;
        if (c.IsKilled()) return true;
        double local = time - part.at;
        if (std::fabs(local) < kTimeEpsilon) local = 0;  // frame sums a hair off a part's start
        if (local < 0) {
            if (!c.HasBegun()) return true;  // not reached yet
            local = 0;
        }
        double full = c.FullDuration();
        if (local > full) local = full;
        // A part already shown at this position is not placed again. At its full length it is
        // skipped only once complete, so its completion is not lost.
        if (c.HasBegun() && local == c.Position() && (local < full || c.IsComplete())) return true;
        c.PlaceInSequence(local);
        return !IsKilled() && generation == Generation();
    };
    // Later parts build on what earlier ones left (a move back after a shake starts where the
    // shake ended), so they go in time order, and in reverse order going back.
    if (forward) {
        for (std::size_t i = 0; i < _parts.size(); ++i) {
            if (!visit(_parts[i])) return;
        }
    } else {
        for (std::size_t i = _parts.size(); i-- > 0;) {
            if (!visit(_parts[i])) return;
        }
    }
}

void SequenceCore::RewindParts() {
    // Last to first, so where several parts move one value, the earliest part's start is what
    // remains.
    for (std::size_t i = _parts.size(); i-- > 0;) {
        TweenCore& c = *_parts[i].core;
        if (c.IsKilled() || !c.HasBegun()) continue;
        if (c.TargetGone()) {
            c.KillSilently();
            continue;
        }
        c.Rewind();
    }
    // Makes the next MoveParts count as forward, since its time is not below 0.
    _shownTime = 0;
}

void SequenceCore::OnRewind() {
    RewindParts();
    // With the old cycle kept, a replay would not pass it and its first cycles would not be
    // closed.
    _shownCycle = 0;
}

void SequenceCore::OnKilled() {
    for (auto& p : _parts) p.core->KillSilently();
}

}  // namespace engine

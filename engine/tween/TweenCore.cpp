/*
 * Carries out the less frequent work of a tween: settings, cycle arithmetic, finishing, rewinding,
 * killing and placement by a sequence. Steps and placements both move through Goto, which shows
 * the value and then runs the callbacks. Since a callback may kill or rewind the tween it came
 * from, code that continues after one first checks the killed flag and the generation count.
 * Target code runs inside Guarded, which ends in Fail when something is thrown.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>
#include <string>

#include "engine/core/EscapedExceptions.h"
#include "engine/core/Log.h"
#include "engine/object/World.h"
#include "engine/tween/SequenceCore.h"

namespace engine {
namespace {

float NonNegative(float seconds) { return seconds > 0 ? seconds : 0; }  // NaN counts as 0 too

}  // namespace

TweenCore::TweenCore() = default;
TweenCore::~TweenCore() = default;

bool TweenCore::IsPlaying() const {
    if (_s.Is(Status::kKilled) || _s.Is(Status::kComplete)) return false;
    // A part has its own playing bit cleared by AttachTo, so the answer comes from its sequence.
    return IsNested() ? Parent()->IsPlaying() : _s.Is(Status::kPlaying);
}

bool TweenCore::Targets(const Object* target) const { return target && TargetObject() == target; }

void TweenCore::SetDuration(float seconds) {
    _duration = NonNegative(seconds);
    // Must change together with the duration, since single-cycle progress is position times this:
    // for 4 seconds it is 0.25, so position 1 gives 0.25.
    _inverseDuration = _duration > 0 ? 1.0 / _duration : 0.0;
}

void TweenCore::SetDelay(float seconds) {
    float delay = NonNegative(seconds);
    if (delay > 0 || _cold) Cold().delay = delay;
    // Before the first start the new delay replaces the wait still left; after it, the delay is
    // only stored, and Rewind picks it up.
    if (!_s.Is(Status::kBegun)) SetDelayLeft(delay);
}

void TweenCore::SetLoops(int loops, CycleMode type) {
    _loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    // This bit keeps a looped tween out of AdvancePlainly, which knows nothing of cycles.
    _s.Set(Status::kLooped, _loops != 1);
    _loopType = type;
}

int TweenCore::EffectiveLoops() const {
    // Endless cycles of no length would never let time pass: such a tween plays once.
    if (_loops < 0) return _duration > 0 ? -1 : 1;
    return _loops;
}

double TweenCore::LoopedDuration() const {
    int loops = EffectiveLoops();
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(_duration) * loops;
}

// With duration 2 and 3 loops, position 4 gives cycle 1 and frac 1, while position 5 gives cycle 2
// and frac 0.5.
void TweenCore::CycleAt(double position, std::int64_t& cycle, double& frac) const {
    int loops = EffectiveLoops();
    if (_duration <= 0) {
        cycle = loops - 1;
        frac = 1;
        return;
    }
    if (position <= 0) {
        cycle = 0;
        frac = 0;
        return;
    }
    // A boundary belongs to the cycle that ends there, so a finished cycle shows its end (a
    // sum of frame deltas a hair past it included).
    double c = std::ceil((position - kTimeEpsilon) / _duration) - 1;
    if (c < 0) c = 0;
    if (loops > 0 && c > loops - 1) c = loops - 1;
    cycle = static_cast<std::int64_t>(c);
    frac = (position - c * _duration) / _duration;
    if (frac > 1) frac = 1;
}

// Counts finished cycles, where CycleAt gives a zero-based index: with duration 2, position 4
// answers 2.
std::int64_t TweenCore::LoopedCyclesDoneAt(double position) const {
    int loops = EffectiveLoops();
    if (loops > 0 && position >= FullDuration()) return loops;
    if (_duration <= 0) return 0;
    return static_cast<std::int64_t>(std::floor((position + kTimeEpsilon) / _duration));
}

void TweenCore::FireStepCompletes(std::int64_t done, std::uint32_t generation) {
    while (_cyclesDone < done) {
        // Counted before the call, and left alone after a rewind, which has already set the count
        // back to 0.
        ++_cyclesDone;
        Fire(_cold->onStepComplete, "tween OnCycleComplete");
        if (_s.Is(Status::kKilled) || generation != _generation) return;
    }
}

void TweenCore::Finish() {
    if (!_s.Is(Status::kBegun)) {
        _s.Set(Status::kBegun, true);
        Begin();
        if (_s.Is(Status::kKilled)) return;
    }
    SetDelayLeft(0);
    double full = FullDuration();
    if (std::isinf(full)) {
        // Endless: the end of the cycle it is in stands for the end.
        double end = std::max(1.0, std::ceil(_position / _duration)) * _duration;
        std::uint32_t generation = _generation;
        Goto(end);
        if (_s.Is(Status::kKilled) || generation != _generation || _s.Is(Status::kComplete)) return;
        // Goto cannot reach an infinite end and clears this bit, so completion is marked and
        // called back here.
        _s.Set(Status::kComplete, true);
        if (HasComplete()) Fire(_cold->onComplete, "tween OnComplete");
        return;
    }
    Goto(full);
}

void TweenCore::Kill(bool complete) {
    // A kill from a callback of the kill-and-complete under way: that one kills right after.
    if (_s.Is(Status::kKilled) || _s.Is(Status::kFinishing)) return;
    if (complete && !_s.Is(Status::kComplete) && !TargetGone()) {
        _s.Set(Status::kFinishing, true);
        Guarded([this] { Finish(); });
        _s.Set(Status::kFinishing, false);
    }
    KillSilently();
}

void TweenCore::KillSilently() {
    if (_s.Is(Status::kKilled)) return;
    // Set before OnKilled, so a kill coming back from there returns at once.
    _s.Set(Status::kKilled, true);
    _s.Set(Status::kPlaying, false);
    OnKilled();
}

void TweenCore::Restart(bool includeDelay) {
    Rewind();
    if (!includeDelay) SetDelayLeft(0);
    _s.Set(Status::kPlaying, true);
}

void TweenCore::Rewind() {
    if (_s.Is(Status::kKilled)) return;
    // Tells a Goto under way to stop, so it does not overwrite the fresh position and cycle count.
    ++_generation;
    _position = 0;
    _cyclesDone = 0;
    _s.Set(Status::kComplete, false);
    SetDelayLeft(Delay());
    OnRewind();
    // Before Begin there are no start values to show.
    if (_s.Is(Status::kBegun) && !TargetGone()) Guarded([&] { ApplyAt(0); });
}

void TweenCore::PlaceInSequence(double position) {
    if (_s.Is(Status::kKilled)) return;
    if (TargetGone()) {
        KillSilently();
        return;
    }
    Guarded([this, position] {
        if (!_s.Is(Status::kBegun)) {
            // Set ahead of Begin, so start values are taken once, however often the sequence
            // places this part.
            _s.Set(Status::kBegun, true);
            Begin();
            if (_s.Is(Status::kKilled)) return;
        }
        Goto(position);
    });
}

void TweenCore::Fire(const std::function<void()>& slot, const char* name) {
    // A copy runs: the callback may replace or clear itself while it runs.
    std::function<void()> call = slot;
    World::Guard(TargetObject(), name, call);
}

void TweenCore::Fail(const char* what) {
    const Object* target = TargetObject();
    std::string text = "Exception in tween update";
    if (target) text += " of " + target->ToString();
    if (what) text += std::string(": ") + what;
    EscapedExceptions::Note(text);
    Log::Error(text, target);
    // The tween is killed, so a failing getter or setter is not run and logged again every frame.
    KillSilently();
}

}  // namespace engine

// The tween update's speed rests on small blocks (see the fields' order).
static_assert(sizeof(void*) != 8 || sizeof(engine::TweenCore) <= 56,
              "a tween's core grew past 56 bytes");

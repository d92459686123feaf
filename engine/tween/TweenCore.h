#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <typeinfo>

#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class SequenceCore;

// The state of one running tween, delayed call or sequence. App code never sees it: it holds
// handles (TweenHandle, Sequence) that read as inactive once this died. The tween manager owns
// the top-level ones; a sequence owns its parts.
//
// Time model: `position` runs from 0 to FullDuration() (duration times cycles, unbounded
// for endless loops); the value shown is a pure function of the position, which lets a
// sequence place its parts at any moment. A delay is waited out before the position moves.
class TweenCore {
public:
    // Time differences this small count as reached: sums of float frame deltas must not
    // finish a tween one frame late.
    static constexpr double kTimeEpsilon = 1e-6;

    TweenCore();
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // One frame of a top-level tween: `dt` seconds (never negative) of its own time, game or
    // real. Answers whether it still belongs to the manager (neither killed nor put into a
    // sequence). Value tweens add a short way for plain frames (see AdvancePlainly); the
    // others simply StepFully.
    virtual bool Step(float dt) = 0;
    bool StepFully(float dt) {
        if (IsNested()) return false;
        if (!_s.Is(Status::kKilled) && _s.Is(Status::kPlaying) && !_s.Is(Status::kComplete))
            Guarded([this, dt] { StepActive(dt); });
        return !_s.Is(Status::kKilled) && !IsNested();
    }

    // Kill with complete: the tween first jumps to its end and calls back as it would on
    // finishing (not when its target died). Safe at any time, also inside its own callbacks.
    void Kill(bool complete);
    // Killed without a word: target gone, engine reset, owning sequence killed.
    void KillSilently();
    void Pause() { _s.Set(Status::kPlaying, false); }
    void Play() { _s.Set(Status::kPlaying, true); }
    // Back to the start (and its delay again, if asked), playing. Values taken from the
    // target at the first start are kept.
    void Restart(bool includeDelay);
    // Back to the start without playing or calling back; the next step shows the start.
    void Rewind();

    bool IsKilled() const { return _s.Is(Status::kKilled); }
    bool IsPlaying() const;
    bool IsComplete() const { return _s.Is(Status::kComplete); }
    bool HasBegun() const { return _s.Is(Status::kBegun); }
    bool IsNested() const { return _s.Is(Status::kNested); }
    SequenceCore* Parent() const { return IsNested() ? _cold->parent : nullptr; }
    bool IsRealTime() const { return _s.Is(Status::kRealTime); }
    bool TargetGone() const { return _s.Is(Status::kHasTarget) && !_cold->target; }
    const Object* TargetObject() const {
        return _s.Is(Status::kHasTarget) ? _cold->target.Get() : nullptr;
    }
    // Whether this tween is bound to `target`; a sequence also answers for its parts.
    virtual bool Targets(const Object* target) const;

    // Settings.
    void SetDuration(float seconds);
    float Duration() const { return _duration; }
    void SetDelay(float seconds);
    float Delay() const { return _cold ? _cold->delay : 0.0f; }
    void SetLoops(int loops, CycleMode type);
    int Loops() const { return _loops; }
    CycleMode Looping() const { return _loopType; }
    void SetEase(Ease ease) { _ease = ease; }
    Ease GetEase() const { return _ease; }
    void SetRealTime(bool realTime) { _s.Set(Status::kRealTime, realTime); }
    void KeepWhenComplete(bool keep) { _s.Set(Status::kKeepWhenComplete, keep); }
    bool IsKeptWhenComplete() const { return _s.Is(Status::kKeepWhenComplete); }
    void SetTarget(Ref<Object> target) {
        _s.Set(Status::kHasTarget, target.WasSet());
        // No target on a tween without cold state leaves nothing to store.
        if (_s.Is(Status::kHasTarget) || _cold) Cold().target = target;
    }
    void OnUpdate(std::function<void()> fn) {
        _s.Set(Status::kHasUpdate, static_cast<bool>(fn));
        Cold().onUpdate = std::move(fn);
    }
    void OnCycleComplete(std::function<void()> fn) { Cold().onStepComplete = std::move(fn); }
    void OnComplete(std::function<void()> fn) { Cold().onComplete = std::move(fn); }

    // Duration of all cycles (infinity for endless loops).
    double FullDuration() const {
        if (_loops == 1) return _duration;
        return LoopedDuration();
    }
    double Position() const { return _position; }
    // What a value tween holds (typeid(void) for calls, sequences, shakes and punches).
    virtual const std::type_info& ValueType() const { return typeid(void); }

    // For the owning sequence: make sure the tween has begun, then show it at `position`
    // (callbacks run). A part whose target died is killed silently instead.
    void PlaceInSequence(double position);
    // A part never steps on its own: it stops playing at the top level (the sequence's playing
    // stands for it, see IsPlaying), which also keeps it off the manager's short way.
    void AttachTo(SequenceCore* parent) {
        Cold().parent = parent;
        _s.Set(Status::kNested, parent != nullptr);
        _s.Set(Status::kPlaying, false);
    }
    void DetachFromParent() {
        if (_cold) _cold->parent = nullptr;
        _s.Set(Status::kNested, false);
    }

protected:
    // First start (after the delay): take start values from the target.
    virtual void Begin() {}
    // Show the tween at `position` (0..FullDuration()).
    virtual void ApplyAt(double position) { (void)position; }
    // Called on rewinds so a sequence can rewind its parts too.
    virtual void OnRewind() {}
    virtual void OnKilled() {}

    // Most frames of most tweens only move time on: a running single cycle, begun, with no
    // delay left, no target to check and no update callback, that does not reach its end in
    // this frame. Then this moves the position and answers true, and the caller only shows the
    // value; otherwise it answers false and the caller takes StepFully.
    bool AdvancePlainly(float dt) {
        if (!_s.Plain()) return false;  // (a sequence's parts never play on their own)
        double position = _position + dt;  // the manager passes no negative time
        // A single cycle ends within this frame once it comes this close to its duration.
        if (!(position < static_cast<double>(_duration) - kTimeEpsilon)) return false;
        _position = position;
        return true;
    }
    // The eased progress after AdvancePlainly: within the single cycle, short of its end.
    float PlainProgress() const {
        return Easing::EvaluateWithin(_ease, static_cast<float>(_position * _inverseDuration));
    }

    // The eased fraction of the way from start to end at `position`, after loops.
    float ProgressAt(double position) const {
        double frac;
        if (_loops == 1) {
            // One cycle, by far the most common: no cycle arithmetic, no division.
            frac = _duration > 0 ? position * _inverseDuration : 1.0;
            if (frac > 1) frac = 1;
        } else {
            std::int64_t cycle;
            CycleAt(position, cycle, frac);
            if (_loopType == CycleMode::PingPong && (cycle & 1)) frac = 1 - frac;
        }
        return Easing::Evaluate(_ease, static_cast<float>(frac));
    }
    // The cycle `position` falls in and how far into it (1 at the very end).
    void CycleAt(double position, std::int64_t& cycle, double& frac) const;
    int EffectiveLoops() const;
    // Moves to `position` and runs the callbacks that this crosses.
    void Goto(double position);
    // Runs a callback behind the engine's error boundary.
    void Fire(const std::function<void()>& slot, const char* name);
    // Runs target code (getters and setters); an exception there logs and kills the tween.
    template <class F>
    bool Guarded(F&& fn) {
        try {
            fn();
            return true;
        } catch (const std::exception& e) {
            Fail(e.what());
        } catch (...) {
            Fail(nullptr);
        }
        return false;
    }
    // Rewinds, restarts and value changes bump this, so a step that a callback restarted
    // stops where it is instead of going on with stale times.
    std::uint32_t Generation() const { return _generation; }

private:
    void Fail(const char* what);
    void StepActive(float dt);
    double LoopedDuration() const;
    void Finish();
    std::int64_t CyclesDoneAt(double position) const {
        if (_loops == 1) return position >= _duration ? 1 : 0;
        return LoopedCyclesDoneAt(position);
    }
    std::int64_t LoopedCyclesDoneAt(double position) const;
    // A delay is kept in the cold state: no time to wait needs none.
    void SetDelayLeft(double seconds) {
        if (seconds > 0 || _cold) Cold().delayLeft = seconds;
        _s.Set(Status::kDelaying, seconds > 0);
    }

    // The switches of a tween, one bit each, so that the common case is one compare and the
    // block stays small.
    class Status {
    public:
        enum Bit : std::uint16_t {
            kPlaying = 1 << 0,
            kBegun = 1 << 1,
            kKilled = 1 << 2,
            kComplete = 1 << 3,
            kHasUpdate = 1 << 4,
            kHasTarget = 1 << 5,
            kDelaying = 1 << 6,
            kLooped = 1 << 7,  // more than one cycle
            kNested = 1 << 8,  // a part of a sequence
            kRealTime = 1 << 9,
            kKeepWhenComplete = 1 << 10,
            kFinishing = 1 << 11,
            kStartGiven = 1 << 12,
        };
        bool Is(Bit bit) const { return (_bits & bit) != 0; }
        void Set(Bit bit, bool on) {
            _bits = static_cast<std::uint16_t>(on ? _bits | bit : _bits & ~bit);
        }
        // A running single cycle, begun, with no delay, target or update callback.
        bool Plain() const { return (_bits & kPlainMask) == (kPlaying | kBegun); }

    private:
        static constexpr std::uint16_t kPlainMask =
            kPlaying | kBegun | kKilled | kComplete | kHasUpdate | kHasTarget | kDelaying | kLooped;
        std::uint16_t _bits = kPlaying;
    };

    // What most frames never read, kept apart so that the fields a frame does read share
    // the first cache lines with the value tween's own.
    struct ColdState {
        Ref<Object> target;
        std::function<void()> onUpdate;
        std::function<void()> onStepComplete;
        std::function<void()> onComplete;
        double delayLeft = 0;
        float delay = 0;
        SequenceCore* parent = nullptr;  // while nested
    };
    ColdState& Cold() {
        if (!_cold) _cold = std::make_unique<ColdState>();
        return *_cold;
    }
    bool HasStepComplete() const { return _cold && _cold->onStepComplete; }
    bool HasComplete() const { return _cold && _cold->onComplete; }
    void FireStepCompletes(std::int64_t done, std::uint32_t generation);

    // Packed without gaps, the fields a frame reads first: a frame walks every tween's block,
    // and thousands of blocks this small still fit a core's own cache.
    double _position = 0;
    double _inverseDuration = 0;
    float _duration = 0;
    int _loops = 1;
    Status _s;
    Ease _ease = kDefaultEase;
    CycleMode _loopType = CycleMode::Restart;
    std::uint32_t _generation = 0;
    std::int64_t _cyclesDone = 0;
    std::unique_ptr<ColdState> _cold;

protected:
    // A value tween's start was set, not taken from its target.
    bool StartGiven() const { return _s.Is(Status::kStartGiven); }
    void MarkStartGiven() { _s.Set(Status::kStartGiven, true); }
};

// The per-frame path lives here, inline: the library is a shared object, and calls between
// its own exported functions could not be inlined there.

inline void TweenCore::StepActive(float dt) {
    if (TargetGone()) {
        KillSilently();
        return;
    }
    double d = dt > 0 ? dt : 0;
    if (_s.Is(Status::kDelaying)) {
        double& delayLeft = _cold->delayLeft;  // waiting means a delay was set
        delayLeft -= d;
        if (delayLeft > kTimeEpsilon) return;
        d = delayLeft < -kTimeEpsilon ? -delayLeft : 0;
        SetDelayLeft(0);
    }
    if (!_s.Is(Status::kBegun)) {
        _s.Set(Status::kBegun, true);
        Begin();
        if (_s.Is(Status::kKilled)) return;
    }
    Goto(_position + d);
    if (_s.Is(Status::kComplete) && !IsKeptWhenComplete() && !_s.Is(Status::kKilled))
        KillSilently();
}

inline void TweenCore::Goto(double position) {
    double full = FullDuration();
    if (position >= full - kTimeEpsilon) position = full;
    if (position < 0) position = 0;
    std::uint32_t generation = _generation;
    _position = position;
    ApplyAt(position);
    if (_s.Is(Status::kKilled) || generation != _generation) return;
    if (_s.Is(Status::kHasUpdate)) {
        Fire(_cold->onUpdate, "tween OnUpdate");
        if (_s.Is(Status::kKilled) || generation != _generation) return;
    }
    std::int64_t done = CyclesDoneAt(position);
    if (done > _cyclesDone && HasStepComplete()) {
        FireStepCompletes(done, generation);
        if (_s.Is(Status::kKilled) || generation != _generation) return;
    }
    _cyclesDone = done;
    bool atEnd = position >= full;
    if (atEnd && !_s.Is(Status::kComplete)) {
        _s.Set(Status::kComplete, true);
        if (HasComplete()) Fire(_cold->onComplete, "tween OnComplete");
    } else if (!atEnd) {
        _s.Set(Status::kComplete, false);
    }
}

}  // namespace engine

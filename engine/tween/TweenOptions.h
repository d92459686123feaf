#pragma once
#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenTarget.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Sequence;

// What TweenHandle and Sequence share: the settings, controls and state of a tween, delayed call
// or sequence. A handle does not keep its tween alive; once the tween died (completed with
// auto-kill, killed, its target destroyed, the engine reset) every call on the handle does
// nothing and every query reads as inactive. A default handle stands for none.
//
// Settings return the handle, so they chain: Tween::To(...).SetEase(Ease::Linear).SetLoops(2,
// CycleMode::PingPong). Timing settings and controls on a tween that was put into a sequence are
// refused with a warning: the sequence times its parts.
template <class Self>
class TweenOptions {
public:
    TweenOptions() = default;
    explicit TweenOptions(const std::shared_ptr<TweenCore>& core) : _core(core) {}

    // ---- Settings ----
    // The ease of each cycle (kDefaultEase unless set; sequences, shakes, punches: linear).
    Self& SetEase(Ease ease) {
        if (auto c = Live()) c->SetEase(ease);
        return Derived();
    }
    // `loops` cycles in all; -1 (any negative) plays endlessly, 0 counts as 1.
    Self& SetLoops(int loops, CycleMode type = CycleMode::Restart) {
        if (auto c = LiveTop()) c->SetLoops(loops, type);
        return Derived();
    }
    // Seconds waited before the first start (negative counts as 0).
    Self& SetDelay(float seconds) {
        if (auto c = LiveTop()) c->SetDelay(seconds);
        return Derived();
    }
    // true: runs on real time and ignores the time scale (it also runs while paused by a
    // time scale of 0); false (the default): game time.
    Self& UseRealTime(bool ignoreTimeScale) {
        if (auto c = LiveTop()) c->SetRealTime(ignoreTimeScale);
        return Derived();
    }
    // Binds the tween to an object: once it is destroyed the tween dies silently (no setter,
    // no callback), and Tween::Kill(target) reaches it.
    Self& SetTarget(TweenTarget target) {
        if (auto c = Live()) {
            if (target.dead)
                c->KillSilently();
            else
                c->SetTarget(target.ref);
        }
        return Derived();
    }
    // By default a tween dies when it completes. Kept (true), it stays, complete, and can run
    // again through Restart or a change of its values; kill it when done with it.
    Self& KeepWhenComplete(bool keep = true) {
        if (auto c = Live()) c->KeepWhenComplete(keep);
        return Derived();
    }
    // Each replaces an earlier callback of its kind. OnUpdate runs after every step that moved
    // the value; OnCycleComplete at the end of every cycle; OnComplete once at the end (also
    // on Kill(true)). None runs once the tween died.
    Self& OnUpdate(std::function<void()> fn) {
        if (auto c = Live()) c->OnUpdate(std::move(fn));
        return Derived();
    }
    Self& OnCycleComplete(std::function<void()> fn) {
        if (auto c = Live()) c->OnCycleComplete(std::move(fn));
        return Derived();
    }
    Self& OnComplete(std::function<void()> fn) {
        if (auto c = Live()) c->OnComplete(std::move(fn));
        return Derived();
    }

    // ---- Controls ----
    Self& Pause() {
        if (auto c = LiveTop()) c->Pause();
        return Derived();
    }
    // Resumes a paused tween. A complete (kept) tween stays complete: Restart it.
    Self& Play() {
        if (auto c = LiveTop()) c->Play();
        return Derived();
    }
    // From the start again (its delay too unless told otherwise), playing. Start values taken
    // from the target at the first start are kept.
    Self& Restart(bool includeDelay = true) {
        if (auto c = LiveTop()) c->Restart(includeDelay);
        return Derived();
    }
    // Back to the start, showing the start value, without playing on its own.
    Self& Rewind() {
        if (auto c = LiveTop()) {
            c->Rewind();
            c->Pause();
        }
        return Derived();
    }
    // complete: first jumps to the end and calls back as on finishing. Safe inside any
    // callback, its own included; a dead tween is ignored.
    void Kill(bool complete = false) {
        if (auto c = Live()) c->Kill(complete);
    }

    // ---- State ----
    bool IsActive() const { return static_cast<bool>(Live()); }
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const {
        auto c = Live();
        return c && c->IsPlaying();
    }
    // Reached its end and was kept (auto-kill off); a dead tween answers false.
    bool IsComplete() const {
        auto c = Live();
        return c && c->IsComplete();
    }
    // Seconds of one cycle, or of all cycles (infinity for endless loops).
    float Duration(bool includeLoops = false) const {
        auto c = Live();
        if (!c) return 0;
        return includeLoops ? static_cast<float>(c->FullDuration()) : c->Duration();
    }
    // Seconds played since the start (after the delay), over all cycles.
    float Elapsed() const {
        auto c = Live();
        return c ? static_cast<float>(c->Position()) : 0.0f;
    }
    bool operator==(const TweenOptions& o) const { return !_core.owner_before(o._core) && !o._core.owner_before(_core); }

protected:
    friend class Sequence;
    std::shared_ptr<TweenCore> Live() const {
        auto c = _core.lock();
        return c && !c->IsKilled() ? c : nullptr;
    }
    // The live tween if it is not part of a sequence.
    std::shared_ptr<TweenCore> LiveTop() const {
        auto c = Live();
        if (c && c->IsNested()) {
            Log::Warning("This tween is part of a sequence: control the sequence instead");
            return nullptr;
        }
        return c;
    }
    std::shared_ptr<TweenCore> Any() const { return _core.lock(); }
    Self& Derived() { return static_cast<Self&>(*this); }

    std::weak_ptr<TweenCore> _core;
};

}  // namespace engine

#include "engine/tween/TweenManager.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine {
TweenManager& TweenManager::Get() {
    static TweenManager* instance = [] {
        auto* m = new TweenManager();
        StaticReset::Register([] { TweenManager::Reset(); });
        return m;
    }();
    return *instance;
}

// Engine::Reset drops every frame hook; the boot that follows it hooks again, so tweens keep
// running across a reset of the loop alone.
TweenManager::TweenManager()
    : _hook(FramePhase::Tweens, [] { TweenManager::Get().Update(Time::GameDelta(), Time::RealDelta()); }) {}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    _walk.push_back(tween.get());
    try {
        _tweens.push_back(std::move(tween));
    } catch (...) {
        _walk.pop_back();  // the two lists stay in step
        throw;
    }
    _hook.Ensure();
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    if (_updating) return;  // a callback that steps the engine again does not re-enter
    _updating = true;
    // Time never runs backwards here (NaN counts as no time either).
    if (!(scaledDt > 0)) scaledDt = 0;
    if (!(unscaledDt > 0)) unscaledDt = 0;
    // Tweens added meanwhile sit after `count` and wait for the next update. Dead and nested
    // tweens are dropped in the same pass; the slots between `kept` and `i` stay empty until
    // the pass ends, and every scan of the list skips empty slots.
    std::size_t count = _tweens.size();
    std::size_t kept = 0;
    // Tweens made together lie side by side in their pool (TweenPool), so this walk streams
    // through memory and the processor's own look-ahead keeps up with it.
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* t = _walk[i];
        bool keep = t && t->Step(t->IsRealTime() ? unscaledDt : scaledDt);
        // The step may have added tweens, moving the lists: index again.
        if (!keep) {
            _walk[i] = nullptr;
            _tweens[i].reset();
            continue;
        }
        if (kept != i) {
            _walk[kept] = t;
            _walk[i] = nullptr;
            _tweens[kept] = std::move(_tweens[i]);
        }
        ++kept;
    }
    if (kept != count) {
        auto from = static_cast<std::ptrdiff_t>(count), to = static_cast<std::ptrdiff_t>(kept);
        std::move(_walk.begin() + from, _walk.end(), _walk.begin() + to);
        _walk.resize(_walk.size() - (count - kept));
        std::move(_tweens.begin() + from, _tweens.end(), _tweens.begin() + to);
        _tweens.resize(_tweens.size() - (count - kept));
    }
    _updating = false;
}

template <class F>
int TweenManager::KillWhere(F&& match, bool complete) {
    int killed = 0;
    // Completing runs callbacks, which may add tweens or kill others: walk by index and hold
    // each tween while it is killed.
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        std::shared_ptr<TweenCore> t = _tweens[i];
        if (!t || t->IsKilled() || t->IsNested() || !match(*t)) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    return KillWhere([target](const TweenCore& t) { return t.Targets(target); }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

int TweenManager::CountByTarget(const Object* target) const {
    if (!target) return 0;
    int n = 0;
    for (auto& t : _tweens)
        if (t && !t->IsKilled() && !t->IsNested() && t->Targets(target)) ++n;
    return n;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (auto& t : _tweens)
        if (t && !t->IsKilled() && !t->IsNested()) ++n;
    return n;
}

void TweenManager::Reset() {
    auto& m = Get();
    for (auto& t : m._tweens)
        if (t) t->KillSilently();
    // In the middle of an update the pass itself drops them.
    if (!m._updating) {
        m._walk.clear();
        m._tweens.clear();
    }
}

}  // namespace engine

namespace {
// Hook into the engine's start-up and reset lists before any engine boots, so the manager
// never registers itself from inside Engine::Boot's walk over its start-up hooks.
[[maybe_unused]] const bool kManagerReady = (engine::TweenManager::Get(), true);
}  // namespace

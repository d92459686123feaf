/*
 * Models a particle effect purely as timers: the time into the cycle and the seconds until the
 * last particle dies. The public calls go through ForEach to one system or the whole subtree, and
 * PlaySelf puts a system into the shared stepped set. From there Advance moves the timers on in
 * the media phase and ends a system that has run out.
 */
#include "engine/media/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/loop/SteppedSet.h"
#include "engine/object/SceneObject.h"

namespace engine {

RINGLET_DEFINE_TYPE(ParticleSystem, "engine.ParticleSystem") { type.Field("settings", &ParticleSystem::_main); }

// The last function holds while a system still needs stepping; a paused one counts, so that it can
// resume.
SteppedSet<ParticleSystem> ParticleSystem::_running(
    FramePhase::Media, [](ParticleSystem& ps) { ps.Advance(); },
    [](const ParticleSystem& ps) { return ps._playing || ps._paused || ps.HasParticles(); });

// This system gets no call of its own in the subtree case; the search has to return it along with
// the children.
template <class F>
void ParticleSystem::ForEach(bool withChildren, F f) {
    if (!withChildren || !Owner()) {
        f(*this);
        return;
    }
    for (auto* ps : Owner()->FindAllInChildren<ParticleSystem>(true)) f(*ps);
}

void ParticleSystem::Advance() {
    if (_paused || !Owner() || !Owner()->IsActiveInTree()) return;
    float dt = _main.useUnscaledTime ? Time::RealDelta() : Time::GameDelta();
    if (_emitting) {
        _time += dt;
        if (!_main.loop && _time >= _main.duration) {
            // The cycle's last particles were born at its end.
            float over = _time - std::max(0.0f, _main.duration);
            _time = std::max(0.0f, _main.duration);
            _emitting = false;
            _particlesLeft = std::max(0.0f, _main.startLifetime - over);
        } else {
            // The wrap keeps the overshoot, so 1.1 in a cycle of 1 becomes 0.1. A zero duration is
            // left out because fmod by zero gives NaN.
            if (_main.loop && _main.duration > 0) _time = std::fmod(_time, _main.duration);
            _particlesLeft = std::max(0.0f, _main.startLifetime);
        }
    } else if (_particlesLeft > 0) {
        _particlesLeft = std::max(0.0f, _particlesLeft - dt);
    }
    // A system that ran out of particles after its last cycle is done by itself.
    if (_playing && !_emitting && !HasParticles()) _playing = false;
}

void ParticleSystem::PlaySelf() {
    _running.Add(this);
    // Resuming keeps _time and _particlesLeft, so the effect goes on where it stood.
    if (_paused) {
        _paused = false;
        return;
    }
    if (_playing) return;
    _playing = true;
    _emitting = true;
    _time = 0;
    // The first particles are born as it starts.
    _particlesLeft = std::max(_particlesLeft, std::max(0.0f, _main.startLifetime));
}

void ParticleSystem::StopSelf(ParticleStop behavior) {
    _playing = false;
    // Advance skips paused systems, so particles left by EmitNoMore would never run out if the
    // pause stayed.
    _paused = false;
    _emitting = false;
    _time = 0;
    if (behavior == ParticleStop::EmitNoMoreAndClear) _particlesLeft = 0;
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        if (ps._playing || ps.HasParticles()) ps._paused = true;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleStop stopBehavior) {
    ForEach(withChildren, [stopBehavior](ParticleSystem& ps) { ps.StopSelf(stopBehavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    // While emission goes on, the next Advance fills this up again.
    ForEach(withChildren, [](ParticleSystem& ps) { ps._particlesLeft = 0; });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& ps) { return ps._emitting || ps.HasParticles(); };
    if (!withChildren || !Owner()) return alive(*this);
    for (auto* ps : Owner()->FindAllInChildren<ParticleSystem>(true))
        if (alive(*ps)) return true;
    return false;
}

}  // namespace engine

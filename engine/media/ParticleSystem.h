#pragma once
#include "engine/object/Component.h"
#include "engine/object/Serial.h"

namespace engine {

template <class T>
class SteppedSet;

enum class ParticleStop { EmitNoMoreAndClear = 0, EmitNoMore = 1 };

struct ParticleSettings {
    float duration = 5;       // seconds of one emission cycle
    bool loop = true;         // emit cycle after cycle until stopped
    float startLifetime = 5;  // seconds each particle lives
    bool useUnscaledTime = false;
    static void DeclareFields(RecordBuilder<ParticleSettings>& r) {
        r.Field("duration", &ParticleSettings::duration)
            .Field("loop", &ParticleSettings::loop)
            .Field("startLifetime", &ParticleSettings::startLifetime)
            .Field("useRealTime", &ParticleSettings::useUnscaledTime);
    }
};

// A particle effect without particles to draw: it emits while playing (a cycle of `duration`,
// again and again when looping) and stays alive until the last particle's lifetime has run
// after emission ended. It runs on game time unless its main module says otherwise. The
// `withChildren` forms reach the systems on child objects too.
class ParticleSystem : public Component {
    RINGLET_TYPE(ParticleSystem, Component)
public:
    ParticleSettings& GetSettings() { return _main; }
    const ParticleSettings& GetSettings() const { return _main; }

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleStop stopBehavior = ParticleStop::EmitNoMore);
    // Takes away the live particles; a system that still emits makes new ones.
    void Clear(bool withChildren = true);
    // Whether it emits or has live particles. The argument is required: IsAlive() without one
    // is every engine object's own question (not destroyed yet) and answers that.
    bool IsAlive(bool withChildren) const;
    using Component::IsAlive;

    bool IsPlaying() const { return _playing; }
    bool IsPaused() const { return _paused; }
    bool IsEmitting() const { return _emitting; }
    bool IsStopped() const { return !_playing && !_paused && !HasParticles(); }
    // Seconds into the current emission cycle.
    float GetTime() const { return _time; }
    bool HasParticles() const { return _particlesLeft > 0; }

private:
    // The systems that emit, are paused or still have particles.
    static SteppedSet<ParticleSystem> _running;
    void Advance();
    template <class F>
    void ForEach(bool withChildren, F f);
    void PlaySelf();
    void StopSelf(ParticleStop behavior);

    ParticleSettings _main;
    bool _playing = false;
    bool _paused = false;
    bool _emitting = false;
    float _time = 0;
    float _particlesLeft = 0;  // seconds until the last live particle dies
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// A timeline of tweens, delayed calls and callbacks, each placed at a start time. Its parts
// leave the tween manager and move only with the sequence: game or real time, pausing, loops
// and killing are the sequence's. A part whose target dies is dropped silently; the rest go on.
// Parts can only be added before the sequence first starts.
class SequenceCore final : public TweenCore {
public:
    SequenceCore();
    ~SequenceCore() override;

    // Each answers false, with an error logged, when the part cannot be added (see CanAdd).
    // A part's own delay moves its place later; an endless part plays once.
    bool Append(const std::shared_ptr<TweenCore>& part);
    bool Join(const std::shared_ptr<TweenCore>& part);
    bool Insert(double at, const std::shared_ptr<TweenCore>& part);
    bool AppendPause(float seconds);
    bool AppendCallback(std::function<void()> fn);
    bool InsertCallback(double at, std::function<void()> fn);

    bool Step(float dt) override { return StepFully(dt); }
    bool Targets(const Object* target) const override;
    std::size_t PartCount() const { return _parts.size(); }

protected:
    void ApplyAt(double position) override;
    void OnRewind() override;
    void OnKilled() override;

private:
    struct Part {
        std::shared_ptr<TweenCore> core;
        double at;
    };
    bool CanChange() const;
    bool CanAdd(const TweenCore* part) const;
    bool Place(double at, const std::shared_ptr<TweenCore>& part, bool isTween);
    void MoveParts(double time);
    void RewindParts();
    bool IsBackCycle(std::int64_t cycle) const { return Looping() == CycleMode::PingPong && (cycle & 1); }

    std::vector<Part> _parts;  // by start time, in the order added
    double _end = 0;
    double _lastAt = 0;
    double _shownTime = 0;
    std::int64_t _shownCycle = 0;
};

}  // namespace engine

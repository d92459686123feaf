#pragma once
#include <cstdint>
#include <memory>
#include <random>

#include "engine/core/Vector.h"

namespace engine {

// Where random draws come from; tests install a scripted source to see the order of draws.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    virtual int RangeInt(int minInclusive, int maxExclusive) = 0;
    virtual float RangeFloat(float minInclusive, float maxInclusive) = 0;
    virtual float Value() = 0;  // [0, 1]
};

// A seedable generator; also what "a new generator with the default seed" gives.
class RandomGenerator : public IRandomSource {
public:
    static constexpr std::uint32_t kDefaultSeed = 5489u;
    explicit RandomGenerator(std::uint32_t seed = kDefaultSeed) : _engine(seed) {}
    int RangeInt(int minInclusive, int maxExclusive) override;
    float RangeFloat(float minInclusive, float maxInclusive) override;
    float Value() override;
    void Seed(std::uint32_t seed) { _engine.seed(seed); }

private:
    std::mt19937 _engine;
};

// The engine's global generator.
class Random {
public:
    // [min, max); answers min when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    // [min, max], either order.
    static float Range(float minInclusive, float maxInclusive);
    static float Value();
    static Vector2 InsideUnitCircle();
    static Vector3 InsideUnitSphere();
    static void InitState(std::uint32_t seed);

    // Replaces the source of draws (tests); none restores the seeded default generator.
    static void SetSource(std::shared_ptr<IRandomSource> source);
    static IRandomSource& Source();
    static void Reset();
};

}  // namespace engine

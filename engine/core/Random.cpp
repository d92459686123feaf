#include "engine/core/Random.h"

#include <algorithm>

namespace engine {
namespace {

struct RandomState {
    std::shared_ptr<RandomGenerator> generator = std::make_shared<RandomGenerator>();
    std::shared_ptr<IRandomSource> source;
};

RandomState& State() {
    static RandomState state;
    return state;
}

}  // namespace

int RandomGenerator::RangeInt(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(_engine);
}

float RandomGenerator::RangeFloat(float a, float b) {
    if (a > b) std::swap(a, b);
    if (a == b) return a;
    float t = Value();
    return a + (b - a) * t;
}

float RandomGenerator::Value() {
    // Inclusive of both ends, as the engine's value channel is.
    return static_cast<float>(_engine() - std::mt19937::min()) /
           static_cast<float>(std::mt19937::max() - std::mt19937::min());
}

IRandomSource& Random::Source() {
    auto& s = State();
    return s.source ? *s.source : *s.generator;
}

int Random::Range(int a, int b) { return Source().RangeInt(a, b); }
float Random::Range(float a, float b) { return Source().RangeFloat(a, b); }
float Random::Value() { return Source().Value(); }

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        Vector2 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (v.SqrMagnitude() <= 1.0f) return v;
    }
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        Vector3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (v.SqrMagnitude() <= 1.0f) return v;
    }
}

void Random::InitState(std::uint32_t seed) { State().generator->Seed(seed); }
void Random::SetSource(std::shared_ptr<IRandomSource> source) { State().source = std::move(source); }
void Random::Reset() {
    State().source.reset();
    State().generator->Seed(RandomGenerator::kDefaultSeed);
}

}  // namespace engine

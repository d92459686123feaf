#pragma once
#include <deque>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

// A random source for tests: integer draws answer the scripted values in turn (the lower bound
// once the script is used up) and every draw's bounds are kept, so a test sees the order of draws.
class ScriptedRandom : public engine::IRandomSource {
public:
    explicit ScriptedRandom(std::vector<int> ints = {}) : _ints(ints.begin(), ints.end()) {}

    int RangeInt(int minInclusive, int maxExclusive) override {
        draws.emplace_back(minInclusive, maxExclusive);
        if (_ints.empty()) return minInclusive;
        int v = _ints.front();
        _ints.pop_front();
        return v;
    }
    float RangeFloat(float minInclusive, float) override { return minInclusive; }
    float Value() override { return 0.0f; }

    std::vector<std::pair<int, int>> draws;

private:
    std::deque<int> _ints;
};

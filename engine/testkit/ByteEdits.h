#pragma once
#include <cstddef>
#include <random>
#include <string>

namespace engine {

// The small damage fuzz tests do to a text: a flipped bit, an inserted byte, a deleted run, a
// cut, or a slice repeated elsewhere, at a random place. The random generator is the caller's,
// so a fixed seed replays a run exactly.
class ByteEdits {
public:
    static constexpr std::size_t kKinds = 5;

    explicit ByteEdits(std::mt19937& random) : _random(random) {}

    std::size_t Below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(_random); }

    // Edit `kind` (0 to kKinds - 1) at `at`; a repeated slice is at most `longestSlice` long.
    void Apply(std::string& text, std::size_t kind, std::size_t at, std::size_t longestSlice) {
        switch (kind) {
            case 0:
                if (!text.empty()) text[at] = static_cast<char>(text[at] ^ (1 << Below(8)));
                break;
            case 1: text.insert(at, 1, static_cast<char>(Below(256))); break;
            case 2: text.erase(at, 1 + Below(8)); break;
            case 3: text.resize(at); break;
            default: text.insert(at, text.substr(text.empty() ? 0 : Below(text.size()), Below(longestSlice)));
        }
    }
    // One random edit at a random place.
    void Any(std::string& text, std::size_t longestSlice) {
        const std::size_t at = Place(text);
        Apply(text, Below(kKinds), at, longestSlice);
    }
    std::size_t Place(const std::string& text) { return text.empty() ? 0 : Below(text.size()); }

private:
    std::mt19937& _random;
};

}  // namespace engine

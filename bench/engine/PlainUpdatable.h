#pragma once
#include <memory>

namespace engine {

// The baseline of the update pass: objects called through their base, as a hand-written game
// loop would keep them. The derived type lives in its own file, out of sight of the loop that
// calls it, so the compiler cannot turn the calls into direct ones or drop them.
class PlainUpdatable {
public:
    virtual ~PlainUpdatable() = default;
    virtual void Update() = 0;
    virtual int Value() const = 0;

    // A counter that counts its updates.
    static std::unique_ptr<PlainUpdatable> MakeCounter();
};

}  // namespace engine

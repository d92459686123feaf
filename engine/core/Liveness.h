#pragma once
#include <memory>

namespace engine {

// What a callback needs to know about the object it is bound to: whether it still lives.
// Engine objects derive from it; a delegate bound to one is dropped, not run, once it died.
class Liveness : public std::enable_shared_from_this<Liveness> {
public:
    virtual ~Liveness() = default;
    virtual bool IsAlive() const = 0;
};

}  // namespace engine

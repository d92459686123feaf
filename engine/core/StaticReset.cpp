#include "engine/core/StaticReset.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {
struct Registry {
    std::mutex mutex;
    std::vector<std::function<void()>> resets;
};
Registry& R() {
    static Registry r;
    return r;
}
}  // namespace

void StaticReset::Register(std::function<void()> reset) {
    std::lock_guard lock(R().mutex);
    R().resets.push_back(std::move(reset));
}

void StaticReset::RunAll() {
    std::vector<std::function<void()>> copy;
    {
        std::lock_guard lock(R().mutex);
        copy = R().resets;
    }
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) (*it)();
}

}  // namespace engine

#pragma once
#include <functional>

namespace engine {

// Work that must be done but that nobody waits for, run in order on one thread of the process:
// freeing the storage of replaced files (their last close) and the memory of large replaced
// values. The thread is made on first use and never stopped, so that it can go on waiting while
// the process exits; whatever is left then is dropped with the process. A forked child, which
// has no such thread, runs the work at once.
class LaterWork {
public:
    static void Post(std::function<void()> work);
};

}  // namespace engine

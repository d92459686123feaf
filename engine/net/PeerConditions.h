#pragma once

namespace engine {

// How the peers of the HTTPS client behave, as a host or a test scripts them (a real peer that
// is slow or down, without stopping one): up, the answers come as they arrive; slow, no answer
// reaches the app sooner than `slowSeconds` of clock time after its request (a request whose total
// time-out comes first fails as timed out then, and nothing is sent); down, every request fails
// to connect, as a refused connection does, and nothing is sent. A change applies to requests
// made after it. Main thread.
struct PeerConditions {
    enum class State { Up, Slow, Down };
    State state = State::Up;
    double slowSeconds = 0;

    static PeerConditions Current();
    static void Set(PeerConditions conditions);
    static void Reset();
};

}  // namespace engine

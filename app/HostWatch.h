#pragma once
#include <set>
#include <string>

#include "app/Transcript.h"

// What the host notices at the end of every frame: sounds and music that started, the torch,
// toasts, and which screens show.
class HostWatch {
public:
    explicit HostWatch(Transcript& transcript);
    ~HostWatch();
    HostWatch(const HostWatch&) = delete;
    HostWatch& operator=(const HostWatch&) = delete;

private:
    void EndOfFrame();
    void Panels();

    Transcript& _transcript;
    int _hook = 0;
    int _torchToggles = 0;
    std::size_t _toasts = 0;
    bool _panelsChanged = true;
    std::set<std::string> _shown;
};

#pragma once
#include <set>
#include <string>

#include "app/Transcript.h"

// What the host notices at the end of every frame: sounds and music that started, the torch,
// toasts, which screens show, and the attribution's organic/paid decision when it is made (looked
// for only while it is not).
class HostWatch {
public:
    explicit HostWatch(Transcript& transcript);
    ~HostWatch();
    HostWatch(const HostWatch&) = delete;
    HostWatch& operator=(const HostWatch&) = delete;

private:
    void EndOfFrame();
    void Panels();
    static bool OrganicDecided();
    static std::string OrganicDecision();

    Transcript& _transcript;
    int _hook = 0;
    int _torchToggles = 0;
    std::size_t _toasts = 0;
    bool _panelsChanged = true;
    bool _organicDecided = false;
    std::set<std::string> _shown;
};

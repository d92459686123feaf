#pragma once
#include "app/Transcript.h"

// Connects the transcript to everything of the app a person would notice: log warnings and
// errors, haptics, opened addresses, and whatever the app's subsystems announce.
class HostObservers {
public:
    explicit HostObservers(Transcript& transcript);
    ~HostObservers();
    HostObservers(const HostObservers&) = delete;
    HostObservers& operator=(const HostObservers&) = delete;
    // Subscriptions that live in the world (static events of app classes); again after a reset.
    void Attach();

private:
    Transcript& _transcript;
    int _logSink = -1;
};

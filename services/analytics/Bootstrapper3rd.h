#pragma once

// Starts the services before the first scene: the packed template "Services" (readiness of the
// analytics service, the analytics facade, attribution, remote configuration) is instantiated
// once and kept across every scene change. Runs as an engine start-up hook.
class Bootstrapper3rd {
public:
    Bootstrapper3rd() = delete;

    static void Execute();
};

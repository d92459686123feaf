#pragma once
#include "engine/core/Event.h"
#include "engine/object/Script.h"
#include "engine/sdk/AnalyticsTypes.h"

// Checks, when it starts, that the analytics service can run on this device and announces its
// readiness once. Nothing is announced when the service's dependencies are missing, so neither
// user properties nor a remote fetch happen in that run.
class FirebaseInitialize : public engine::Script {
    RINGLET_TYPE(FirebaseInitialize, engine::Script)
public:
    // Raised once the analytics service is ready, at most once per run.
    static engine::Event<void()> OnInitDone;

protected:
    void Start() override;

private:
    void OnDependenciesChecked(engine::AnalyticsReadiness status);
};

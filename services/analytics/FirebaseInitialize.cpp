/*
 * Asks the analytics SDK at start whether its dependencies are usable. The answer arrives in a
 * callback, which either logs a warning and stops or requests the default instance and then raises
 * OnInitDone. That event is static and outlives each component, so its listeners are cleared
 * through a registered static reset.
 */
#include "services/analytics/FirebaseInitialize.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/sdk/AnalyticsSdk.h"

RINGLET_DEFINE_TYPE(FirebaseInitialize, "FirebaseInitialize") {}

engine::Event<void()> FirebaseInitialize::OnInitDone;

namespace {
[[maybe_unused]] const bool kStaticEventReset =
    (engine::StaticReset::Register([] { FirebaseInitialize::OnInitDone.Clear(); }), true);
}  // namespace

void FirebaseInitialize::Start() {
    // The answer is bound to this component: once it is gone, a late answer announces nothing.
    engine::AnalyticsSdk::Current().CheckAndFixDependencies(
        engine::Delegate<void(engine::AnalyticsReadiness)>::Bind(this, &FirebaseInitialize::OnDependenciesChecked));
}

void FirebaseInitialize::OnDependenciesChecked(engine::AnalyticsReadiness status) {
    if (status != engine::AnalyticsReadiness::Available) {
        engine::Log::Warning(std::string("FirebaseInitialize: the analytics service's dependencies could not be resolved: ") +
                                 engine::NameOf(status),
                             this);
        return;
    }
    engine::Log::Info("FirebaseInitialize: the analytics service is ready", this);
    // Requested before the event is raised, so listeners run only after this call has returned;
    // the result is not used here.
    engine::AnalyticsSdk::Current().DefaultInstance();
    OnInitDone.Invoke();
}

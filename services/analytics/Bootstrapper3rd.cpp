#include "services/analytics/Bootstrapper3rd.h"

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/object/Documents.h"
#include "engine/object/PackedResources.h"
#include "engine/scene/SceneLoading.h"

namespace {

constexpr const char* kServicesTemplate = "Services";

// Registered when the library loads, so that the hook is in place before any boot.
[[maybe_unused]] const bool kStartupHook = (engine::Engine::AddStartupHook(&Bootstrapper3rd::Execute), true);

}  // namespace

void Bootstrapper3rd::Execute() {
    auto* services = engine::PackedResources::Load<engine::SceneObject>(kServicesTemplate);
    if (!services) {
        // An engine booted without the app's documents (a test of some other part) has no
        // services to start; only an app that was packed without them is worth a warning.
        if (engine::BuildList::Count() == 0) return;
        engine::Log::Warning(
            "Bootstrapper3rd: the packed resources hold no template \"Services\"; the app runs without "
            "analytics, attribution and remote configuration");
        return;
    }
    engine::Object::KeepAcrossScenes(engine::Documents::Instantiate(*services));
}

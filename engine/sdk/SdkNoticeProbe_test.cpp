// Test support shared by the stand-in tests (no tests of its own).
#include "engine/sdk/SdkNoticeProbe.h"

#include "engine/object/SceneObject.h"

namespace engine {

RINGLET_DEFINE_TYPE(SdkNoticeProbe, "Tests.SdkNoticeProbe") {}

std::vector<std::string>& SdkNoticeProbe::Timeline() {
    static std::vector<std::string> timeline;
    return timeline;
}

SdkNoticeProbe* SdkNoticeProbe::Install() {
    Timeline().clear();
    auto go = SceneObject::Create("notice probe");
    return go->AddComponent<SdkNoticeProbe>();
}

void SdkNoticeProbe::OnAppPause(bool paused) { Timeline().push_back(paused ? "pause" : "resume"); }
void SdkNoticeProbe::OnAppFocus(bool focused) { Timeline().push_back(focused ? "focus" : "blur"); }

}  // namespace engine

// Test support shared by the stand-in tests (no tests of its own).
#include "engine/sdk/SdkNoticeProbe.h"

#include "engine/object/GameObject.h"

namespace engine {

RINGLET_DEFINE_TYPE(SdkNoticeProbe, "Tests.SdkNoticeProbe") {}

std::vector<std::string>& SdkNoticeProbe::Timeline() {
    static std::vector<std::string> timeline;
    return timeline;
}

SdkNoticeProbe* SdkNoticeProbe::Install() {
    Timeline().clear();
    auto go = GameObject::Create("notice probe");
    return go->AddComponent<SdkNoticeProbe>();
}

void SdkNoticeProbe::OnApplicationPause(bool paused) { Timeline().push_back(paused ? "pause" : "resume"); }
void SdkNoticeProbe::OnApplicationFocus(bool focused) { Timeline().push_back(focused ? "focus" : "blur"); }

}  // namespace engine

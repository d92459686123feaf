#pragma once
#include <string>
#include <vector>

#include "engine/loop/MonoBehaviour.h"

namespace engine {

// Test support: a component that writes the app notices it receives into one shared timeline,
// where a test also writes the service callbacks it sees, so their order can be compared.
class SdkNoticeProbe : public MonoBehaviour {
    RINGLET_TYPE(SdkNoticeProbe, MonoBehaviour)
public:
    static std::vector<std::string>& Timeline();
    // A probe on a fresh object, with the timeline emptied.
    static SdkNoticeProbe* Install();

protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
};

}  // namespace engine

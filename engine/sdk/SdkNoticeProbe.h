#pragma once
#include <string>
#include <vector>

#include "engine/object/Script.h"

namespace engine {

// Test support: a component that writes the app notices it receives into one shared timeline,
// where a test also writes the service callbacks it sees, so their order can be compared.
class SdkNoticeProbe : public Script {
    RINGLET_TYPE(SdkNoticeProbe, Script)
public:
    static std::vector<std::string>& Timeline();
    // A probe on a fresh object, with the timeline emptied.
    static SdkNoticeProbe* Install();

protected:
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;
};

}  // namespace engine

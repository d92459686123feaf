#pragma once
#include <string>

#include "engine/object/Serial.h"

// The consent prompt and the privacy policy it links to, as the settings asset describes them.
struct ConsentSetting {
    bool enable = false;
    bool privatePolicy = false;
    std::string privatePolicyUrl;

    static void DeclareFields(engine::RecordBuilder<ConsentSetting>& r) {
        r.Field("enable", &ConsentSetting::enable)
            .Field("privatePolicy", &ConsentSetting::privatePolicy)
            .Field("privatePolicyUrl", &ConsentSetting::privatePolicyUrl);
    }
};

#pragma once
#include "engine/object/Script.h"

// Shows the native banner while it is enabled and hides it when it is disabled.
class BannerAdsLoader : public engine::Script {
    RINGLET_TYPE(BannerAdsLoader, engine::Script)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

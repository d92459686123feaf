#pragma once
#include "engine/object/Script.h"

namespace KX::Rate {

// The rating pop-up's manager. Its stored flag says whether the pop-up was closed once, which
// the interstitial rules wait for.
class RateManager : public engine::Script {
    RINGLET_TYPE(RateManager, engine::Script)
public:
    // "RateManager_IsCallShowRate" of the save-file store, read at every call.
    static bool IsCallShowRate();
    static void SetIsCallShowRate(bool value);
};

}  // namespace KX::Rate

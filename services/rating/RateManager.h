#pragma once
#include "engine/core/Event.h"
#include "foundation/core/Singleton.h"

namespace KX::Rate {

// The rating pop-up. Its stored flag says whether the pop-up was closed once, which the
// interstitial rules wait for.
class RateManager : public Singleton<RateManager> {
    RINGLET_TYPE(RateManager, Singleton<RateManager>)
public:
    // "RateManager_IsCallShowRate" of the save-file store (an int, true when not 0), read at
    // every call.
    static bool IsCallShowRate();
    static void SetIsCallShowRate(bool value);

    // The screens' one entry: shows the pop-up unless it was rated, closed once, or shows.
    void CheckShowRate();
    bool IsShow() const { return _isShow; }
    // Raised after the pop-up has closed.
    static engine::Event<void()> OnHide;

private:
    bool _isShow = false;
};

}  // namespace KX::Rate

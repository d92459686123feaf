#pragma once
#include <functional>
#include <string>

namespace MyLib {

// One ad provider as the in-house facade drives it. `completed` tells whether the ad ran to
// its end (for a rewarded ad: whether the reward was earned).
class IAdsProvider {
public:
    using Completed = std::function<void(bool)>;

    virtual ~IAdsProvider() = default;

    virtual bool IsAppOpenAvailable() = 0;
    virtual bool IsInterstitialAvailable() = 0;
    virtual bool IsRewardedAvailable() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial(const std::string& type, Completed completed) = 0;
    virtual void ShowRewarded(const std::string& type, Completed completed) = 0;
    virtual void ShowOpen(Completed completed) = 0;
};

}  // namespace MyLib

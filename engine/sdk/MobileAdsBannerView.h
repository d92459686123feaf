#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/sdk/MobileAdsScript.h"
#include "engine/sdk/SdkCallLog.h"

namespace engine {

// A banner view of the second network: shown from its creation until hidden, filled by LoadAd.
// A loaded ad on screen records one impression and one paid event. A destroyed view does
// nothing more. Made by the network with std::make_shared.
class MobileAdsBannerView : public std::enable_shared_from_this<MobileAdsBannerView> {
public:
    MobileAdsBannerView(std::string adUnitId, MobileAdsSize size, MobileAdsPosition position,
                        MobileAdsScriptSource scripts, std::shared_ptr<SdkCallLog> log);

    void LoadAd(const MobileAdsRequest& request);
    void Show();
    void Hide();
    void Destroy();
    bool IsCollapsible() const { return _collapsible; }
    // Of the ad on screen; a failed reload keeps the previous ad.
    const std::optional<MobileAdsResponseInfo>& GetResponseInfo() const { return _responseInfo; }

    Event<void()> OnBannerAdLoaded;
    Event<void(const MobileAdsError&)> OnBannerAdLoadFailed;
    Event<void(const MobileAdsAdValue&)> OnAdPaid;
    Event<void()> OnAdImpressionRecorded;
    Event<void()> OnAdClicked;
    Event<void()> OnAdFullScreenContentOpened;
    Event<void()> OnAdFullScreenContentClosed;

    // ---- What a test sees ----
    const std::string& AdUnitId() const { return _adUnitId; }
    MobileAdsSize Size() const { return _size; }
    MobileAdsPosition Position() const { return _position; }
    bool IsVisible() const { return _visible; }
    bool IsLoaded() const { return _loaded; }
    bool IsDestroyed() const { return _destroyed; }
    int LoadAttempts() const { return _attempts; }
    const MobileAdsRequest& LastRequest() const { return _request; }

    // ---- What the user does (answered in the next tick) ----
    void Click() { Raise("OnAdClicked", OnAdClicked); }
    void OpenOverlay() { Raise("OnAdFullScreenContentOpened", OnAdFullScreenContentOpened); }
    void CloseOverlay() { Raise("OnAdFullScreenContentClosed", OnAdFullScreenContentClosed); }

private:
    void Impress();
    void Raise(const char* name, Event<void()>& event);
    std::string _adUnitId;
    MobileAdsSize _size;
    MobileAdsPosition _position;
    MobileAdsScriptSource _scripts;
    std::shared_ptr<SdkCallLog> _log;
    MobileAdsLoadScript _ad;
    MobileAdsRequest _request;
    std::optional<MobileAdsResponseInfo> _responseInfo;
    int _generation = 0;
    int _attempts = 0;
    bool _visible = true;
    bool _loaded = false;
    bool _impressed = false;
    bool _collapsible = false;
    bool _destroyed = false;
};

}  // namespace engine

#pragma once
#include <set>
#include <string>

#include "engine/core/Event.h"
#include "engine/object/Script.h"
#include "engine/sdk/AttributionTable.h"

// Starts the install-attribution service and decides once, for good, from the first conversion
// data ever received, whether the user came from a paid campaign. The decision lives in the
// save-file store; until it is made every user counts as organic.
class AppsFlyerManager : public engine::Script {
    RINGLET_TYPE(AppsFlyerManager, engine::Script)
public:
    // The component of the "Services" object; none before it is created.
    static AppsFlyerManager* Instance();

    // Read from and written to the store at every call.
    static bool IsUserOrganic();
    static void SetIsUserOrganic(bool value);
    static bool IsCheckedUserOrganic();
    static void SetIsCheckedUserOrganic(bool value);

    // The media sources of paid campaigns, compared case-sensitively.
    static inline const std::set<std::string> NonOrganicSources{
        "mintegral_int", "googleadwords_int", "applovin_int", "unityads_int",
        "ironsource_int", "tiktokglobal_int", "Facebook Ads"};

    // Raised after the first conversion data of the run was handled; nothing subscribes.
    static engine::Event<void()> OnInitDone;
    // The raw text of the first conversion data of the run, readable or not, for the native-banner
    // view, which keeps its own copy of the decision.
    static engine::Event<void(const std::string&)> ConversionDataReceived;

    // Starts the service with the developer key of the settings and the app's package identifier;
    // called once, when the mediation network is ready.
    void Init();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnConversionDataSuccess(const std::string& conversionData);
    void OnConversionDataFail(const std::string& error);
    void OnAppOpenAttribution(const std::string& attributionData);
    void OnAppOpenAttributionFailure(const std::string& error);
    static void Decide(const engine::AttributionTable& conversion);

    bool _isInitialized = false;
};

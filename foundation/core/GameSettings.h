#pragma once
#include <string>

#include "engine/object/DataAsset.h"
#include "foundation/core/AdsSettings.h"
#include "foundation/core/ConsentSetting.h"
#include "foundation/core/DailyRewardSetting.h"
#include "foundation/core/DebugSetting.h"
#include "foundation/core/InAppSetting.h"

// The app's settings asset, packed with it under the name "GameSettings". Only the debug
// switch is read (by CustomDebug); the other records are there for designers.
class GameSettings : public engine::DataAsset {
    RINGLET_TYPE(GameSettings, engine::DataAsset)
public:
    // The resource name, and the document key of each field.
    static constexpr const char* DEFAULT_NAME = "GameSettings";
    static constexpr const char* IOS_APP_ID = "_iosAppId";
    static constexpr const char* IN_APP_SETTING = "_inAppSetting";
    static constexpr const char* DAILY_REWARD_SETTING = "_dailyRewardSetting";
    static constexpr const char* CONSENT_SETTING = "_consentSetting";
    static constexpr const char* DEBUG_SETTING = "_debugSetting";
    static constexpr const char* ADS_SETTINGS = "_adsSettings";

    // The packed asset, asked of the packed resources at every call; none when it is not packed.
    static GameSettings* Default();

    // The records' types are spelt from the global scope because the accessors carry their names.
    const std::string& IosAppId() const { return _iosAppId; }
    ::InAppSetting InAppSetting() const { return _inAppSetting; }
    ::DailyRewardSetting DailyRewardSetting() const { return _dailyRewardSetting; }
    ::AdsSettings AdsSettings() const { return _adsSettings; }
    ::ConsentSetting ConsentSetting() const { return _consentSetting; }
    ::DebugSetting DebugSetting() const { return _debugSetting; }

    const ::AdmobSetting& IosAdmobSetting() const { return _adsSettings.iosAdmobSetting; }
    const ::AdmobSetting& AndroidAdmobSetting() const { return _adsSettings.androidAdmobSetting; }
    const ::VideoAdsSetting& IosVideoAdsSetting() const { return _adsSettings.iosVideoAdsSetting; }
    const ::VideoAdsSetting& AndroidVideoAdsSetting() const { return _adsSettings.androidVideoAdsSetting; }
    const ::AppLovinSetting& IosAppLovinSetting() const { return _adsSettings.iosAppLovinSetting; }
    const ::AppLovinSetting& AndroidAppLovinSetting() const { return _adsSettings.androidAppLovinSetting; }

private:
    std::string _iosAppId;
    ::InAppSetting _inAppSetting;
    ::DailyRewardSetting _dailyRewardSetting;
    ::AdsSettings _adsSettings;
    ::ConsentSetting _consentSetting;
    ::DebugSetting _debugSetting;
};

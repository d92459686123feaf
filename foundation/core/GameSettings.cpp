/*
 * Registers the settings fields under the header's key constants and loads the packed asset by
 * name.
 */
#include "foundation/core/GameSettings.h"

#include "engine/object/PackedResources.h"

// Changing a key constant changes the document key too, so existing documents would need the same
// change.
RINGLET_DEFINE_TYPE(GameSettings, "GameSettings") {
    type.Field(IOS_APP_ID, &GameSettings::_iosAppId)
        .Field(IN_APP_SETTING, &GameSettings::_inAppSetting)
        .Field(DAILY_REWARD_SETTING, &GameSettings::_dailyRewardSetting)
        .Field(ADS_SETTINGS, &GameSettings::_adsSettings)
        .Field(CONSENT_SETTING, &GameSettings::_consentSetting)
        .Field(DEBUG_SETTING, &GameSettings::_debugSetting);
}

GameSettings* GameSettings::Default() { return engine::PackedResources::Load<GameSettings>(DEFAULT_NAME); }

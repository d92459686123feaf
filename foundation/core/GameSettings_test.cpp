/*
 * Tests the settings asset against the packed resources. One test loads the real document from the
 * source tree and stores it again to see that nothing is lost. The others add small documents of
 * their own, to check the field keys and to see that Default() follows what is packed at the
 * moment of the call.
 */
#include "foundation/core/GameSettings.h"

#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/object/Documents.h"
#include "engine/object/PackedResources.h"
#include "engine/testkit/EngineTest.h"

namespace {

using json = nlohmann::json;

class GameSettingsTest : public engine::EngineTest {
protected:
    static json PackedDocument() {
        // The path starts at the source tree, so the working directory does not matter. A file
        // that cannot be opened makes json::parse throw, which fails the test.
        std::ifstream in(std::string(RINGLET_SOURCE_DIR) + "/assets/resources/GameSettings.json");
        return json::parse(in);
    }
};

TEST_F(GameSettingsTest, ThePackedAssetLoadsWholeWithTheDebugSwitchOff) {
    engine::PackedResources::Add("GameSettings", PackedDocument());
    const GameSettings* settings = GameSettings::Default();
    // Stops the test here on null, since the lines below read through the pointer.
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(Logged().Count(engine::LogLevel::Error), 0);
    EXPECT_FALSE(settings->DebugSetting().enable);
    // Every field of the document was read back into the asset: storing it gives the document.
    EXPECT_EQ(engine::Documents::StoreAsset(*settings)["fields"], PackedDocument()["fields"]);
    EXPECT_EQ(settings->AdsSettings().minAndMaxGameOversBetweenInterstitialAds.max, 4);
    EXPECT_EQ(settings->AndroidAppLovinSetting().appOpenPriority, 1);
    EXPECT_EQ(settings->AndroidAdmobSetting().bannerId, "placeholder-android-second-network-banner");
}

TEST_F(GameSettingsTest, DocumentKeysAreTheFieldNamesTheConstantsGive) {
    // The document's fields are left empty, so the keys found after storing come from the type's
    // registration and not from the input.
    engine::PackedResources::Add("GameSettings", {{"type", "GameSettings"}, {"name", "GameSettings"}, {"fields", json::object()}});
    json fields = engine::Documents::StoreAsset(*GameSettings::Default())["fields"];
    for (const char* key : {GameSettings::IOS_APP_ID, GameSettings::IN_APP_SETTING, GameSettings::DAILY_REWARD_SETTING,
                            GameSettings::ADS_SETTINGS, GameSettings::CONSENT_SETTING, GameSettings::DEBUG_SETTING})
        EXPECT_TRUE(fields.contains(key)) << key;
}

TEST_F(GameSettingsTest, DefaultAsksThePackedResourcesEveryTime) {
    // Nothing has been added yet, so there is no asset to give.
    EXPECT_EQ(GameSettings::Default(), nullptr);
    engine::PackedResources::Add("GameSettings", {{"type", "GameSettings"}, {"name", "GameSettings"},
                                                  {"fields", {{"_iosAppId", "1"}}}});
    EXPECT_EQ(GameSettings::Default()->IosAppId(), "1");
    // Adding under the same name again takes the earlier document's place, and the next call must
    // give "2"; a pointer cached inside Default() could still give "1".
    engine::PackedResources::Add("GameSettings", {{"type", "GameSettings"}, {"name", "GameSettings"},
                                                  {"fields", {{"_iosAppId", "2"}}}});
    EXPECT_EQ(GameSettings::Default()->IosAppId(), "2");
}

}  // namespace

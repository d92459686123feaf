/*
 * Pins the key list from both sides: what must match and what must not. The first test walks a
 * handwritten copy of the keys and checks value to text and text to value; the second feeds near
 * misses and a value past the end. A key added to the list needs its text added here at the same
 * place.
 */
#include "services/remoteconfig/EnumRemoteVariable.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The server's keys and the cache's, spelled as they stand there, at the values that other code
// and stored data use.
TEST(EnumRemoteVariable, EachKeyHasItsValueAndItsExactSpelling) {
    // Spelled out instead of expanded from the list macro: a key renamed or moved there would
    // otherwise change the expectation along with the code and still pass.
    const char* const keys[] = {"open_ad_on_off",
                                "inter_ad_on_off_user_organic",
                                "inter_ad_on_off_user_paid",
                                "mrec_ad_on_off",
                                "banner_ad_on_off",
                                "native_ad_on_off",
                                "offline_play_on_off",
                                "inter_ad_capping_time_user_organic",
                                "inter_ad_capping_time_user_paid",
                                "open_ad_capping_time",
                                "time_pause_to_show_AOA",
                                "time_refresh_banner",
                                "OPEN_AD_UNIT_ID",
                                "OPEN_AD_UNIT_ID_IOS",
                                "NATIVE_AD_UNIT_ID",
                                "NATIVE_AD_UNIT_ID_IOS",
                                "MAX_MREC_AD_UNIT_ID",
                                "MREC_AD_UNIT_ID_IOS",
                                "time_auto_close_collap_banner",
                                "INTER_IMAGE_AD_UNIT_ID",
                                "BANNER_AD_UNIT_ID_COLLAPSIBLE",
                                "collapsible_ad_on_off",
                                "time_refresh_native_ads",
                                "open_ad_ingame_on_off",
                                "banner_native_on_off",
                                "banner_native_refresh_time",
                                "banner_native_size",
                                "banner_native_time_capping",
                                "time_auto_close_normal_banner",
                                "BANNER_NATIVE_AD_UNIT_ID",
                                "level_show_rate",
                                "mrec_banner_on_off_user_organic",
                                "mrec_banner_on_off_user_paid",
                                "time_refresh_mrec_banner",
                                "time_auto_close_mrec_banner",
                                "mrec_ad_loading_on_off_user_organic",
                                "mrec_ad_loading_on_off_user_paid",
                                "inter_ad_loading_on_off_user_organic",
                                "inter_ad_loading_on_off_user_paid"};
    // The loop below covers just this array, so without this check a key appended to the enum
    // would go untested. ASSERT ends the test on a mismatch, before values beyond the enum are
    // tried.
    ASSERT_EQ(std::size(keys), kRemoteVariableCount);
    // The array index is the expected value: "level_show_rate" stands at index 30, so its
    // enumerator must be 30.
    for (int value = 0; value < static_cast<int>(std::size(keys)); ++value) {
        // Names the key in a failure message, as the two checks are the same lines for each key.
        SCOPED_TRACE(keys[value]);
        const auto key = static_cast<EnumRemoteVariable>(value);
        // Compares the characters; EXPECT_EQ would compare the two pointers.
        EXPECT_STREQ(engine::NameOf(key), keys[value]);
        EXPECT_EQ(engine::ParseName<EnumRemoteVariable>(keys[value]), key);
    }
}

// Parsing is exact: letter case counts and a leading space is not trimmed.
TEST(EnumRemoteVariable, OtherSpellingsAndValuesAreNoKey) {
    EXPECT_EQ(engine::ParseName<EnumRemoteVariable>("time_pause_to_show_aoa"), std::nullopt);
    EXPECT_EQ(engine::ParseName<EnumRemoteVariable>("open_ad_unit_id"), std::nullopt);
    EXPECT_EQ(engine::ParseName<EnumRemoteVariable>(" open_ad_on_off"), std::nullopt);
    // 39 is one past the last key. The cast itself is well defined, as a scoped enum has int
    // beneath it.
    EXPECT_STREQ(engine::NameOf(static_cast<EnumRemoteVariable>(39)), "EnumRemoteVariable?");
}

}  // namespace

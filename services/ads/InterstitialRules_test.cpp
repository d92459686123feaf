/*
 * Checks that the capping time follows the user's group and never goes below zero.
 */
#include "services/ads/InterstitialRules.h"

#include <gtest/gtest.h>

#include "services/ads/testkit/AdsSceneTest.h"

namespace {

using Key = EnumRemoteVariable;

class InterstitialRulesTest : public AdsSceneTest {};

TEST_F(InterstitialRulesTest, EachGroupReadsItsOwnCappingTimeAndANegativeOneCountsAsZero) {
    SetRemote(Key::inter_ad_capping_time_user_organic, std::int64_t{-5000});
    SetRemote(Key::inter_ad_capping_time_user_paid, std::int64_t{45});
    // The user counts as organic until told otherwise, so -5000 is read and gives 0; the paid
    // value 45 would show a mixed-up key.
    EXPECT_EQ(InterstitialRules::CappingSeconds(), 0.0f);
    AppsFlyerManager::SetIsUserOrganic(false);
    EXPECT_EQ(InterstitialRules::CappingSeconds(), 45.0f);
    SetRemote(Key::inter_ad_capping_time_user_paid, std::int64_t{-1});
    EXPECT_EQ(InterstitialRules::CappingSeconds(), 0.0f);
}

}  // namespace

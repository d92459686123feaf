/*
 * Checks the asset as designers fill it. Two tests hold the shipped records against the key enum,
 * a table of expected types and some rules for the defaults, and the last loads a small asset to
 * see how missing texts arrive. A new key needs its place in the enum, the asset and the type
 * table alike.
 */
#include "services/remoteconfig/RemoteVariableInfoSO.h"

#include <gtest/gtest.h>

#include "services/remoteconfig/testkit/RemoteConfigTest.h"

namespace {

using Type = RemoteVariableInfo::EnumVariable;
using V = EnumRemoteVariable;

class RemoteVariableInfoSOTest : public RemoteConfigTest {};

// The type every reader of a key unboxes to; the shipped asset must declare the same.
TEST_F(RemoteVariableInfoSOTest, TheShippedAssetHoldsEveryKeyOnceInOrderWithItsReadersType) {
    const Type B = Type::BooleanValue, D = Type::DoubleValue, L = Type::LongValue, S = Type::StringValue;
    // Entry i belongs to the key whose enum value is i, so a key inserted in the middle shifts all
    // entries after it.
    const Type types[] = {B, B, B, B, B, B, B, L, L, L, L, L, S, S, S, S, S, S, L, S,
                          S, B, S, B, B, L, D, L, L, S, L, B, B, L, L, B, B, B, B};
    ASSERT_EQ(std::size(types), kRemoteVariableCount);
    const auto records = asset->RemoteVariableInfos();
    // An ASSERT, since the loop indexes types by the record count and would run past its end if
    // the asset had more.
    ASSERT_EQ(records.size(), kRemoteVariableCount);
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(records[i].Name);
        EXPECT_EQ(records[i].Name, engine::NameOf(static_cast<V>(i)));
        EXPECT_EQ(records[i].TypeVariable, types[i]);
    }
    // Starting with the shipped asset must log nothing, not even a warning about a duplicate
    // record.
    RestartApp();
    EXPECT_TRUE(Logged().Entries().empty());
}

TEST_F(RemoteVariableInfoSOTest, TheShippedDefaultsShowAdsWithCappingAndLetPlayGoOnOffline) {
    for (V on : {V::open_ad_on_off, V::inter_ad_on_off_user_organic, V::inter_ad_on_off_user_paid,
                 V::mrec_ad_on_off, V::banner_ad_on_off, V::native_ad_on_off, V::open_ad_ingame_on_off,
                 V::banner_native_on_off})
        EXPECT_TRUE(control->GetBool(on)) << engine::NameOf(on);
    EXPECT_FALSE(control->GetBool(V::offline_play_on_off));
    EXPECT_EQ(control->GetLong(V::inter_ad_capping_time_user_organic), 30);
    EXPECT_EQ(control->GetLong(V::inter_ad_capping_time_user_paid), 30);
    EXPECT_EQ(control->GetLong(V::open_ad_capping_time), 60);
    EXPECT_EQ(control->GetLong(V::level_show_rate), 3);
    // A range rather than the exact number leaves designers free to tune the size.
    EXPECT_GT(control->GetDouble(V::banner_native_size), 0.0);
    EXPECT_LT(control->GetDouble(V::banner_native_size), 0.5);
    for (const RemoteVariableInfo& record : asset->RemoteVariableInfos()) {
        if (record.TypeVariable == Type::LongValue) {
            EXPECT_GT(record.DefaultValueLong, 0) << record.Name;
        }
        if (record.Name.find("UNIT_ID") != std::string::npos) {
            // rfind with position 0 matches only at the start, so this is a prefix test. An absent
            // text becomes "" and fails it as well.
            EXPECT_EQ(record.DefaultValueString.value_or("").rfind("ringlet-dev-", 0), 0u) << record.Name;
        }
    }
}

TEST_F(RemoteVariableInfoSOTest, ADocumentTextLeftOutOrNullIsAbsent) {
    RestartApp(AssetOf({{{"Name", "OPEN_AD_UNIT_ID"}, {"TypeVariable", 3}},
                        {{"Name", "NATIVE_AD_UNIT_ID"}, {"TypeVariable", 3}, {"DefaultValueString", nullptr}},
                        {{"Name", "MAX_MREC_AD_UNIT_ID"}, {"TypeVariable", 3}, {"DefaultValueString", ""}}}));
    const auto records = asset->RemoteVariableInfos();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].DefaultValueString, std::nullopt);
    EXPECT_EQ(records[1].DefaultValueString, std::nullopt);
    // An empty text is a default of its own; the comparison would fail for nullopt.
    EXPECT_EQ(records[2].DefaultValueString, "");
    EXPECT_TRUE(Logged().Entries().empty());
}

}  // namespace

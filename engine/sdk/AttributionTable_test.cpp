#include "engine/sdk/AttributionTable.h"

#include <gtest/gtest.h>

#include "engine/testkit/HostileJson.h"

namespace engine {
namespace {

TEST(AttributionTableTest, ParsesMembersInDocumentOrderWithValuesAsText) {
    auto table = AttributionTable::Parse(
        R"({"media_source":"paid_network_int","af_status":"Non-organic","is_first_launch":true,"cost":0.5,"agency":null})");
    EXPECT_EQ(table.Size(), 5u);
    EXPECT_EQ(table.Text("media_source"), "paid_network_int");
    EXPECT_EQ(table.Text("is_first_launch"), "true");
    EXPECT_EQ(table.Text("agency"), "null");
    EXPECT_FALSE(table.Has("campaign"));
    EXPECT_EQ(table.ToString(),
              "{media_source: paid_network_int, af_status: Non-organic, is_first_launch: true, cost: 0.5, agency: null}");
    EXPECT_EQ(AttributionTable::Parse("{}").ToString(), "{}");
}

TEST(AttributionTableTest, TextThatIsNotAJsonObjectThrows) {
    for (const char* bad : {"", "not json", "[1, 2]", "\"text\"", "{\"a\": 1"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(AttributionTable::Parse(bad), AttributionParseError);
    }
}

// Every member is kept as text, which for an array or object is a recursive print of it.
TEST(AttributionTableTest, TextNestedPastTheReadingLimitThrowsNamingWhy) {
    try {
        AttributionTable::Parse(HostileJson::UnderText(HostileJson::NestedArrays(100000)));
        ADD_FAILURE() << "no AttributionParseError";
    } catch (const AttributionParseError& e) {
        EXPECT_STREQ(e.what(), "The callback data is nested deeper than 256 levels");
    }
}

}  // namespace
}  // namespace engine

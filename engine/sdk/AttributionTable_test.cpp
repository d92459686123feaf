#include "engine/sdk/AttributionTable.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine

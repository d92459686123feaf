/*
 * Checks the passage between the map and its two parallel lists in both directions. The first
 * tests set the lists by hand and call AfterRead and BeforeWrite themselves; the last one loads,
 * stores and clones an owning component through documents. Expected contents are compared as
 * sorted maps, because the order of an unordered map is not fixed.
 */
#include "foundation/core/SerializedDictionary.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/object/Documents.h"
#include "engine/object/Script.h"
#include "engine/testkit/EngineTest.h"

namespace {

using nlohmann::json;
using Dict = SerializedDictionary<std::string, int>;

std::map<std::string, int> Sorted(const Dict& d) { return {d.begin(), d.end()}; }

TEST(SerializedDictionaryTest, LoadingPairsTheListsUpToTheShorterAndTheLastRepeatWins) {
    struct Case {
        const char* name;
        std::vector<std::string> keys;
        std::vector<int> values;
        std::map<std::string, int> expected;
    };
    const Case cases[] = {
        {"repeated key", {"a", "b", "a"}, {1, 2, 3}, {{"a", 3}, {"b", 2}}},
        {"fewer values", {"a", "b", "c"}, {1, 2}, {{"a", 1}, {"b", 2}}},
        {"fewer keys", {"a"}, {1, 2}, {{"a", 1}}},
        {"empty", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dict d;
        d["stale"] = 9;  // whatever the map held before goes
        d.keyData = c.keys;
        d.valueData = c.values;
        d.AfterRead();
        EXPECT_EQ(Sorted(d), c.expected);
        EXPECT_EQ(d.keyData, c.keys);  // the lists stay as they were loaded
    }
}

TEST(SerializedDictionaryTest, StoringRewritesBothListsFromTheMap) {
    Dict d;
    // Reading these lists leaves gone at 0 and a at 3, so the later store must shrink three listed
    // keys to the two left in the map.
    d.keyData = {"gone", "a", "a"};
    d.valueData = {0, 1, 3};
    d.AfterRead();
    d.erase("gone");
    d["b"] = 2;
    d.BeforeWrite();
    ASSERT_EQ(d.keyData.size(), 2u);
    // Both sizes are asserted first, since the loop below indexes valueData by the length of
    // keyData.
    ASSERT_EQ(d.valueData.size(), 2u);
    std::map<std::string, int> pairs;
    // The stored order follows the map's iteration, so only the pairing of key and value at each
    // index is checked.
    for (std::size_t i = 0; i < d.keyData.size(); ++i) pairs[d.keyData[i]] = d.valueData[i];
    EXPECT_EQ(pairs, (std::map<std::string, int>{{"a", 3}, {"b", 2}}));
}

// An owner as the sound facade keeps its table.
class SoundTable : public engine::Script {
    RINGLET_TYPE(SoundTable, engine::Script)
public:
    Dict sounds;
};
// The registered name is the one the document gives as the component's type.
RINGLET_DEFINE_TYPE(SoundTable, "Tests.SoundTable") { type.Field("sounds", &SoundTable::sounds); }

class SerializedDictionaryDocumentTest : public engine::EngineTest {};

TEST_F(SerializedDictionaryDocumentTest, AnOwnerLoadsStoresAndClonesItsMap) {
    json doc = {{"objects", json::array({{{"name", "Audio"},
                                          {"components", json::array({{{"type", "Tests.SoundTable"},
                                                                       {"fields", {{"sounds", {{"keyData", {"click", "win", "click"}},
                                                                                               {"valueData", {1, 2, 3}}}}}}}})}}})}};
    auto* root = engine::Documents::LoadTemplate(doc, "Audio");
    auto* table = root->GetComponent<SoundTable>();
    EXPECT_EQ(Sorted(table->sounds), (std::map<std::string, int>{{"click", 3}, {"win", 2}}));
    EXPECT_FALSE(Logged().ContainsSubstring(engine::LogLevel::Error, "Audio"));

    // With a single key left, the stored lists can be compared exactly without depending on the
    // map's order.
    table->sounds.erase("win");
    json stored = engine::Documents::StoreObject(*root);
    EXPECT_EQ(stored["objects"][0]["components"][0]["fields"]["sounds"], (json{{"keyData", {"click"}}, {"valueData", {3}}}));

    // This key is in the map but not yet in the lists written by the store above, so the clone has
    // it only if copying rebuilds the lists first.
    table->sounds["lose"] = 4;
    auto* copy = engine::Documents::Instantiate(*table);
    EXPECT_EQ(Sorted(copy->sounds), (std::map<std::string, int>{{"click", 3}, {"lose", 4}}));
}

}  // namespace

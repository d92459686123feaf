/*
 * Checks how the map and its entry list follow each other through loading, changes in code,
 * storing and cloning. The first tests fill the list by hand and call the callbacks directly,
 * while the last one goes through a real owner and its document. Sorted shows the map's contents
 * and Rows the list with its positions and marks, so each side can be compared on its own.
 */
#include "foundation/core/SerializableDictionary.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/object/DataAsset.h"
#include "engine/object/Documents.h"
#include "engine/object/Script.h"
#include "engine/testkit/EngineTest.h"

namespace {

using nlohmann::json;
using Dict = MyLib::SerializableDictionary<std::string, int>;

// A plain copy of an entry that adds equality and printing, so whole lists can be compared and a
// failure shows its rows.
struct Row {
    std::string key;
    int value;
    int index;
    bool duplicated;
    bool operator==(const Row&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Row& r) {
    return os << "{" << r.key << ", " << r.value << ", " << r.index << ", " << r.duplicated << "}";
}

std::vector<Row> Rows(const Dict& d) {
    std::vector<Row> out;
    for (const auto& e : d.dictionaryList) out.push_back({e.Key, e.Value, e.index, e.isKeyDuplicated});
    return out;
}
std::map<std::string, int> Sorted(const Dict& d) { return {d.begin(), d.end()}; }

// Stands in for a document read: it fills the list, then lets AfterRead build the map. The
// positions stay 0, since only BeforeWrite numbers the entries.
Dict Loaded(std::vector<std::pair<std::string, int>> entries) {
    Dict d;
    for (auto& [k, v] : entries) d.dictionaryList.emplace_back(k, v);
    d.AfterRead();
    return d;
}

TEST(SerializableDictionaryTest, TheFirstEntryOfAKeyWinsAndLaterOnesStayMarked) {
    Dict d = Loaded({{"a", 1}, {"b", 2}, {"a", 3}});
    EXPECT_EQ(Sorted(d), (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(Rows(d), (std::vector<Row>{{"a", 1, 0, false}, {"b", 2, 0, false}, {"a", 3, 0, true}}));

    d["a"] = 10;
    d.BeforeWrite();
    // The new value goes to the first entry of the key alone; the marked one keeps its 3. Storing
    // also numbers the rows 0, 1, 2.
    EXPECT_EQ(Rows(d), (std::vector<Row>{{"a", 10, 0, false}, {"b", 2, 1, false}, {"a", 3, 2, true}}));
}

TEST(SerializableDictionaryTest, StoringFollowsKeysRemovedAndAddedInCode) {
    Dict d = Loaded({{"a", 1}, {"b", 2}, {"c", 3}});
    d.erase("b");
    d["d"] = 4;
    d.BeforeWrite();
    // The entry of the erased key goes, c moves up to position 1, and d, which had no entry, is
    // appended. Adding a single key keeps the expected order fixed, as several would follow the
    // unordered map's iteration order.
    EXPECT_EQ(Rows(d), (std::vector<Row>{{"a", 1, 0, false}, {"c", 3, 1, false}, {"d", 4, 2, false}}));
}

TEST(SerializableDictionaryTest, EntriesWithoutAKeyAreDroppedAtLoad) {
    auto asset = engine::DataAsset::Make<engine::DataAsset>();
    engine::Object* panel = asset.get();
    struct RefHash {
        std::size_t operator()(const engine::Ref<engine::Object>& r) const { return std::hash<engine::Object*>{}(r.Get()); }
    };
    MyLib::SerializableDictionary<engine::Ref<engine::Object>, int, RefHash> d;
    d.dictionaryList.emplace_back(nullptr, 1);
    d.dictionaryList.emplace_back(panel, 2);
    // Two empty keys would count as duplicates of each other if they were not removed before
    // marking begins.
    d.dictionaryList.emplace_back(nullptr, 3);
    d.AfterRead();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d.at(panel), 2);
    ASSERT_EQ(d.dictionaryList.size(), 1u);
    EXPECT_FALSE(d.dictionaryList[0].isKeyDuplicated);
}

TEST(SerializableDictionaryTest, EntriesConvertFromAndToPairsWithoutTheirMarks) {
    // The const key matches the element type of the map, so this is the conversion BeforeWrite
    // uses when it appends a new key.
    Dict::Entry entry(std::pair<const std::string, int>("k", 5));
    EXPECT_EQ(entry.index, 0);
    EXPECT_FALSE(entry.isKeyDuplicated);
    entry.index = 4;
    entry.isKeyDuplicated = true;
    const std::pair<std::string, int> pair = entry;
    EXPECT_EQ(pair.first, "k");
    EXPECT_EQ(pair.second, 5);
}

class PanelTable : public engine::Script {
    RINGLET_TYPE(PanelTable, engine::Script)
public:
    Dict panels;
};
RINGLET_DEFINE_TYPE(PanelTable, "Tests.PanelTable") { type.Field("panels", &PanelTable::panels); }

class SerializableDictionaryDocumentTest : public engine::EngineTest {};

TEST_F(SerializableDictionaryDocumentTest, AnOwnerKeepsEveryEntryThroughLoadAndStore) {
    // The entries give neither position nor mark: loading works out the mark and storing the
    // position.
    auto entry = [](const char* key, int value) { return json{{"Key", key}, {"Value", value}}; };
    json doc = {{"objects", json::array({{{"name", "UI"},
                                          {"components", json::array({{{"type", "Tests.PanelTable"},
                                                                       {"fields", {{"panels", {{"dictionaryList",
                                                                           {entry("Chat", 1), entry("Call", 2), entry("Chat", 3)}}}}}}}})}}})}};
    auto* root = engine::Documents::LoadTemplate(doc, "UI");
    auto* table = root->GetComponent<PanelTable>();
    EXPECT_EQ(Sorted(table->panels), (std::map<std::string, int>{{"Call", 2}, {"Chat", 1}}));
    EXPECT_FALSE(Logged().ContainsSubstring(engine::LogLevel::Error, "UI"));

    json stored = engine::Documents::StoreObject(*root)["objects"][0]["components"][0]["fields"]["panels"]["dictionaryList"];
    ASSERT_EQ(stored.size(), 3u);
    // The second Chat entry is not in the map, yet it is stored with its own value 3, because its
    // key still is.
    EXPECT_EQ(stored[2], (json{{"Key", "Chat"}, {"Value", 3}, {"index", 2}, {"isKeyDuplicated", true}}));

    auto* copy = engine::Documents::Instantiate(*table);
    EXPECT_EQ(Sorted(copy->panels), Sorted(table->panels));
    // Comparing rows as well as contents shows that the clone also keeps the marked duplicate,
    // which the map alone could not reveal.
    EXPECT_EQ(Rows(copy->panels), Rows(table->panels));
}

}  // namespace

/*
 * Checks the preference store by setting values through one PrefStore and reading them through
 * another built on the same folder, which can know them only from the file. Two tests put a
 * FaultyFileSystem under the store, to make a write fail or to watch for file calls. The fixture
 * silences the console log, then restores the Warning level and clears the current store, since
 * both outlive a single test.
 */
#include "engine/store/PrefStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/EngineFailure.h"
#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/testkit/FaultyFileSystem.h"
#include "engine/testkit/TestFolder.h"

namespace engine {
namespace {

class PrefStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetConsoleLevel(Log::Silent()); }
    void TearDown() override {
        Log::SetConsoleLevel(static_cast<int>(LogLevel::Warning));
        PrefStore::Reset();
    }
    TestFolder folder;
};

TEST_F(PrefStoreTest, ValuesAreWrittenAtEachSetAndANewStoreReadsThem) {
    {
        PrefStore prefs(folder.Path());
        EXPECT_TRUE(prefs.SetInt("Level", 3));
        EXPECT_TRUE(prefs.SetFloat("Volume", 0.25f));
        EXPECT_TRUE(prefs.SetString("Name", "Zoë \"quoted\""));
        // A key set and then deleted must be missing from the raw text below, so deletions are
        // written through as well.
        EXPECT_TRUE(prefs.SetInt("Gone", 1));
        EXPECT_TRUE(prefs.DeleteKey("Gone"));
        // No flush, no destructor help: the file already holds every set.
        auto raw = nlohmann::json::parse(TestFolder::Read(prefs.FilePath()));
        // Both sides are parsed, so spacing and key order do not matter. 0.25 has an exact binary
        // form, so the float compares equal to the JSON number.
        EXPECT_EQ(raw, nlohmann::json::parse(R"({"Level": 3, "Name": "Zoë \"quoted\"", "Volume": 0.25})"));
    }
    PrefStore again(folder.Path());
    EXPECT_EQ(again.GetInt("Level"), 3);
    EXPECT_FLOAT_EQ(again.GetFloat("Volume"), 0.25f);
    EXPECT_EQ(again.GetString("Name"), "Zoë \"quoted\"");
    EXPECT_TRUE(again.HasKey("Level"));
    EXPECT_FALSE(again.HasKey("Gone"));
    EXPECT_EQ(again.GetInt("Missing", 42), 42);
    EXPECT_EQ(again.GetString("Missing", "none"), "none");

    EXPECT_TRUE(again.DeleteAll());
    // A new store shows that the emptying reached the file and not just the memory of the old one.
    EXPECT_FALSE(PrefStore(folder.Path()).HasKey("Level"));
}

TEST_F(PrefStoreTest, AKeyReadAsAnotherTypeGivesTheDefaultWithAWarning) {
    PrefStore prefs(folder.Path());
    prefs.SetInt("Count", 2);
    // A whole number on purpose: 1.0 must still count as a float, or the GetInt case below would
    // read 1 and not -1.
    prefs.SetFloat("Ratio", 1.0f);
    prefs.SetString("Text", "12");
    struct Case {
        const char* key;
        std::function<bool()> readsDefault;
    };
    const Case cases[] = {
        {"Count", [&] { return prefs.GetFloat("Count", -1.0f) == -1.0f; }},
        {"Count", [&] { return prefs.GetString("Count", "d") == "d"; }},
        {"Ratio", [&] { return prefs.GetInt("Ratio", -1) == -1; }},
        {"Text", [&] { return prefs.GetInt("Text", -1) == -1; }},
    };
    for (const auto& c : cases) {
        // One capture per case, so a warning from an earlier case cannot satisfy this one.
        LogCapture log;
        EXPECT_TRUE(c.readsDefault()) << c.key;
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "key \"" + std::string(c.key) + "\" in " +
                                                                 prefs.FilePath().string()))
            << c.key;
    }
    EXPECT_EQ(prefs.GetInt("Count"), 2);
}

TEST_F(PrefStoreTest, ANumberJsonCannotHoldIsRefused) {
    PrefStore prefs(folder.Path());
    prefs.SetFloat("Volume", 0.5f);
    LogCapture log;
    EXPECT_FALSE(prefs.SetFloat("Volume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(prefs.SetFloat("Volume", std::numeric_limits<float>::infinity()));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    // The refused sets leave the earlier 0.5 in the file.
    EXPECT_FLOAT_EQ(PrefStore(folder.Path()).GetFloat("Volume"), 0.5f);
}

TEST_F(PrefStoreTest, SaveWritesWhatAFailedSetLeftInMemory) {
    auto fs = std::make_shared<FaultyFileSystem>();
    PrefStore prefs(folder.Path(), fs);
    // With the rename failing, the set answers false, yet the same store still reads 5 from
    // memory.
    fs->FailNamed("Rename");
    EXPECT_FALSE(prefs.SetInt("Level", 5));
    EXPECT_EQ(prefs.GetInt("Level"), 5);
    // This store uses the default file system and sees only the file, where the value has not
    // arrived.
    EXPECT_FALSE(PrefStore(folder.Path()).HasKey("Level"));
    fs->Heal();
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(PrefStore(folder.Path()).GetInt("Level"), 5);
}

TEST_F(PrefStoreTest, SettingTheValueTheFileHoldsWritesNothing) {
    auto fs = std::make_shared<FaultyFileSystem>();
    PrefStore prefs(folder.Path(), fs);
    prefs.SetInt("Level", 5);
    fs->FailCall(0);
    // The file already holds 5, so the set answers true without a single call to the file system.
    EXPECT_TRUE(prefs.SetInt("Level", 5));
    EXPECT_TRUE(fs->Calls().empty());
}

TEST_F(PrefStoreTest, CurrentIsWhatTheHostSet) {
    EXPECT_THROW(PrefStore::Current(), EngineFailure);
    auto prefs = std::make_shared<PrefStore>(folder.Path());
    PrefStore::SetCurrent(prefs);
    EXPECT_EQ(&PrefStore::Current(), prefs.get());
    PrefStore::Reset();
    EXPECT_THROW(PrefStore::Current(), EngineFailure);
}

}  // namespace
}  // namespace engine

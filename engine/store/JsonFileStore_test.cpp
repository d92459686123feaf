#include "engine/store/JsonFileStore.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/PrefStore.h"
#include "engine/store/SaveStore.h"
#include "engine/testkit/FaultyFileSystem.h"
#include "engine/testkit/TestFolder.h"

namespace engine {
namespace {

class JsonFileStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetConsoleLevel(Log::Silent()); }
    void TearDown() override { Log::SetConsoleLevel(static_cast<int>(LogLevel::Warning)); }
    TestFolder folder;
};

// A file that cannot be used is moved aside under the next free backup name, with a warning that
// names it, and the app starts on defaults; earlier backups stay.
TEST_F(JsonFileStoreTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsOnDefaults) {
    const std::string cases[] = {
        "not json at all",
        R"({"KEY_DATA_101": {"Level": 3, "Coin": )",  // cut short
        R"([1, 2, 3])",
        R"("text")",
        "",
    };
    const auto file = folder / SaveStore::kFileName;
    int backups = 0;
    for (const auto& bytes : cases) {
        SCOPED_TRACE(bytes);
        TestFolder::Write(file, bytes);
        LogCapture log;
        SaveStore store(folder.Path());
        const auto backup = AtomicFile::BackupName(file, ++backups);
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "SaveStore: " + file.string() + " cannot be read"));
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "kept it as " + backup.string()));
        EXPECT_EQ(TestFolder::Read(backup), bytes);
        EXPECT_EQ(store.Load<int>("Coin", 9), 9);
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_TRUE(store.Save("Coin", 1));
    }
    for (int n = 1; n <= backups; ++n) EXPECT_EQ(TestFolder::Read(AtomicFile::BackupName(file, n)), cases[n - 1]);
}

TEST_F(JsonFileStoreTest, AFileThatCannotBeKeptAsideIsNeverWritten) {
    const auto file = folder / PrefStore::kFileName;
    TestFolder::Write(file, "{ torn");
    auto fs = std::make_shared<FaultyFileSystem>();
    fs->FailNamed("Link");
    LogCapture log;
    PrefStore prefs(folder.Path(), fs);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, file.string() + " cannot be read (not valid JSON) nor kept aside"));
    EXPECT_FALSE(prefs.SetInt("Level", 1));
    EXPECT_EQ(prefs.GetInt("Level"), 1);
    EXPECT_EQ(TestFolder::Read(file), "{ torn");
}

// The value that could not be read is kept in a backup before it is first replaced, once.
TEST_F(JsonFileStoreTest, AValueOfAnotherTypeIsKeptAsideBeforeItIsReplaced) {
    const auto file = folder / SaveStore::kFileName;
    const std::string original = R"({"CountOpenGame": "three", "IsRemoveAds": true})";
    TestFolder::Write(file, original);
    SaveStore store(folder.Path());
    LogCapture log;
    EXPECT_EQ(store.Load<int>("CountOpenGame", 0), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SaveStore: key \"CountOpenGame\" in " + file.string() +
                                                    " cannot be read as int (holds a string, not int); using the default"));
    EXPECT_TRUE(store.Load<bool>("IsRemoveAds"));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::BackupName(file, 1)));

    EXPECT_TRUE(store.Save("CountOpenGame", 1));
    EXPECT_EQ(TestFolder::Read(AtomicFile::BackupName(file, 1)), original);
    EXPECT_TRUE(store.Save("CountOpenGame", 2));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::BackupName(file, 2)));
    EXPECT_EQ(SaveStore(folder.Path()).Load<int>("CountOpenGame"), 2);
}

TEST_F(JsonFileStoreTest, TheDataFolderIsCreatedWhenMissing) {
    const auto nested = folder / "a/b/data";
    PrefStore prefs(nested);
    EXPECT_TRUE(prefs.SetString("k", "v"));
    EXPECT_EQ(PrefStore(nested).GetString("k"), "v");
}

}  // namespace
}  // namespace engine

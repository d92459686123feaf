/*
 * Drives the JSON store through its two front ends, and once directly, on real files in a scratch
 * folder. A typical test writes bytes to the file, opens a store on them, then compares the log,
 * the file and the numbered backups with what it expects. A second store opened on the same folder
 * shows that a change reached the file and not just the first store's memory. Where the warnings
 * of opening are checked, the log capture is made before the store, because the file is loaded as
 * the store is constructed.
 */
#include "engine/store/JsonFileStore.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/PrefStore.h"
#include "engine/store/SaveStore.h"
#include "engine/testkit/FaultyFileSystem.h"
#include "engine/testkit/HostileJson.h"
#include "engine/testkit/TestFolder.h"

namespace engine {
namespace {

// The two stores as the tests below drive them.
bool SetLevel(PrefStore& prefs, int level) { return prefs.SetInt("Level", level); }
// The two stores name their calls differently; these overloads let one template test drive both.
bool SetLevel(SaveStore& saves, int level) { return saves.Save("Level", level); }
int GetLevel(PrefStore& prefs) { return prefs.GetInt("Level", -1); }
// The default of -1 is a level no test saves, so a missing or unreadable key cannot pass for a
// saved one.
int GetLevel(SaveStore& saves) { return saves.Load<int>("Level", -1); }

// Each hostile file is kept aside unless the store can use it, the store starts on defaults, and
// a save after it reaches a file that the next start reads.
template <class Store>
void CheckHostileFiles(const std::string& label) {
    // Each document gets a folder of its own, so its first backup is number 1 whatever the
    // documents before it did.
    for (const auto& c : HostileJson::Documents()) {
        SCOPED_TRACE(label + ", " + c.name);
        TestFolder folder;
        const auto file = folder / Store::kFileName;
        const auto backup = AtomicFile::BackupName(file, 1);
        TestFolder::Write(file, c.text);
        {
            // The inner scope ends the first store and its log capture before the second store
            // opens, so what follows is read back from the file and the warning count starts again
            // from zero.
            LogCapture log;
            Store store(folder.Path());
            EXPECT_EQ(store.HasKey("text"), c.usable);
            if (c.usable) {
                EXPECT_EQ(log.Count(LogLevel::Warning), 0);
                EXPECT_FALSE(std::filesystem::exists(backup));
            } else {
                // Only a document with a named refusal adds its reason and the closing bracket,
                // which pins the whole reason; for the others the kind of failure is not checked.
                const std::string why = c.refusal == JsonReading::Refusal::None ? "" : JsonReading::Why(c.refusal) + ")";
                EXPECT_TRUE(
                    log.ContainsSubstring(LogLevel::Warning, label + ": " + file.string() + " cannot be read (" + why));
                EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "kept it as " + backup.string()));
                // Compared inside EXPECT_TRUE, so a mismatch reports just false instead of
                // printing both documents.
                EXPECT_TRUE(TestFolder::Read(backup) == c.text);
            }
            EXPECT_TRUE(SetLevel(store, 7));
        }
        LogCapture log;
        Store again(folder.Path());
        EXPECT_EQ(GetLevel(again), 7);
        // After a usable file this shows that saving the level kept the other keys; after a
        // refused one, that nothing of it came back.
        EXPECT_EQ(again.HasKey("text"), c.usable);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        // The file written by the save must load without being moved aside in its turn.
        EXPECT_FALSE(std::filesystem::exists(AtomicFile::BackupName(file, 2)));
    }
}

class JsonFileStoreTest : public ::testing::Test {
protected:
    // Quiets the console, since these tests provoke warnings and errors on purpose; they check the
    // lines through LogCapture instead.
    void SetUp() override { Log::SetConsoleLevel(Log::Silent()); }
    void TearDown() override { Log::SetConsoleLevel(static_cast<int>(LogLevel::Warning)); }
    TestFolder folder;
};

// A file that cannot be used is moved aside under the next free backup name, with a warning that
// names it, and the app starts on defaults; earlier backups stay.
TEST_F(JsonFileStoreTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsOnDefaults) {
    // Some cases are not valid JSON; others are valid but hold a list or a string at the top,
    // where the store needs an object.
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
        // Overwrites the file saved at the end of the round before, in the same folder, so the
        // backups pile up.
        TestFolder::Write(file, bytes);
        LogCapture log;
        SaveStore store(folder.Path());
        // The expected number grows by one each round: the third case must land in backup 3, as 1
        // and 2 are taken.
        const auto backup = AtomicFile::BackupName(file, ++backups);
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "SaveStore: " + file.string() + " cannot be read"));
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "kept it as " + backup.string()));
        EXPECT_EQ(TestFolder::Read(backup), bytes);
        EXPECT_EQ(store.Load<int>("Coin", 9), 9);
        // The file was moved, not copied, so its name stays free until the first save below.
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_TRUE(store.Save("Coin", 1));
    }
    // Checked again after the last round, to show that no later backup replaced an earlier one.
    // Backup n belongs to cases[n - 1], as backup numbers start at 1.
    for (int n = 1; n <= backups; ++n) EXPECT_EQ(TestFolder::Read(AtomicFile::BackupName(file, n)), cases[n - 1]);
}

TEST_F(JsonFileStoreTest, AFileThatCannotBeKeptAsideIsNeverWritten) {
    const auto file = folder / PrefStore::kFileName;
    TestFolder::Write(file, "{ torn");
    auto fs = std::make_shared<FaultyFileSystem>();
    // With linking made to fail, the torn file cannot be given its backup name, which is the one
    // case where the store must give up writing.
    fs->FailNamed("Link");
    LogCapture log;
    PrefStore prefs(folder.Path(), fs);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, file.string() + " cannot be read (not valid JSON) nor kept aside"));
    // The answer is false because the file does not hold the change, yet the value is kept in
    // memory and the next line reads it back.
    EXPECT_FALSE(prefs.SetInt("Level", 1));
    EXPECT_EQ(prefs.GetInt("Level"), 1);
    EXPECT_EQ(TestFolder::Read(file), "{ torn");
}

// The value that could not be read is kept in a backup before it is first replaced, once.
TEST_F(JsonFileStoreTest, AValueOfAnotherTypeIsKeptAsideBeforeItIsReplaced) {
    const auto file = folder / SaveStore::kFileName;
    // One value has the wrong type for the read below and one is fine, to show that a bad value
    // does not spoil its neighbours.
    const std::string original = R"({"CountOpenGame": "three", "IsRemoveAds": true})";
    TestFolder::Write(file, original);
    SaveStore store(folder.Path());
    LogCapture log;
    EXPECT_EQ(store.Load<int>("CountOpenGame", 0), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SaveStore: key \"CountOpenGame\" in " + file.string() +
                                                    " cannot be read as int (holds a string, not int); using the default"));
    EXPECT_TRUE(store.Load<bool>("IsRemoveAds"));
    // Reading alone makes no backup; the copy is due only when the unreadable value is about to be
    // lost.
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::BackupName(file, 1)));

    EXPECT_TRUE(store.Save("CountOpenGame", 1));
    // The backup is the whole file as it stood before the save, not just the one value.
    EXPECT_EQ(TestFolder::Read(AtomicFile::BackupName(file, 1)), original);
    // The key now holds a readable 1, so replacing it with 2 loses nothing and needs no second
    // backup.
    EXPECT_TRUE(store.Save("CountOpenGame", 2));
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::BackupName(file, 2)));
    // Opened while the first store is still alive: the save put the value in the file before it
    // returned, without waiting for the destructor.
    EXPECT_EQ(SaveStore(folder.Path()).Load<int>("CountOpenGame"), 2);
}

TEST_F(JsonFileStoreTest, AHostilePreferenceFileIsKeptAsideAndASaveAfterItReloads) {
    CheckHostileFiles<PrefStore>("PrefStore");
}

TEST_F(JsonFileStoreTest, AHostileSaveFileIsKeptAsideAndASaveAfterItReloads) {
    CheckHostileFiles<SaveStore>("SaveStore");
}

// A value as deep as the file can hold is stored; a deeper one is refused with an error, the
// store keeps what it had and goes on.
TEST_F(JsonFileStoreTest, AValueTooDeepForTheFileIsRefusedAndTheStoreGoesOn) {
    const auto file = folder / SaveStore::kFileName;
    const auto deepest = HostileJson::DeepValue(StoreWriter::kMaxDepth);
    SaveStore saves(folder.Path());
    // An ASSERT, as every round below compares the stored value with this one.
    ASSERT_TRUE(saves.Save("Deep", deepest));
    // Has its own file in the same folder, so it does not disturb the saves; with no file system
    // given it uses the default one.
    JsonFileStore direct("Direct", folder.Path(), "direct.json", nullptr);
    const std::string refusal = "is nested deeper than " + std::to_string(StoreWriter::kMaxDepth) + " levels";
    // Each put is a function, so its deep value is built only when its round runs, inside that
    // round's log capture.
    struct Case {
        const char* name;
        std::function<bool()> put;
        std::string error;
    } cases[] = {
        {"one level too deep", [&] { return saves.Save("Deep", HostileJson::DeepValue(StoreWriter::kMaxDepth + 1)); },
         "SaveStore: key \"Deep\" is not stored in " + file.string() + ": its value " + refusal},
        {"far too deep", [&] { return saves.Save("Deep", HostileJson::DeepValue(200000)); },
         "SaveStore: key \"Deep\" is not stored in " + file.string() + ": its value " + refusal},
        {"far too deep, as a member of a list", [&] {
             std::vector<nlohmann::json> list;
             list.push_back(HostileJson::DeepValue(200000));  // moved: a copy of it would recurse
             return saves.Save("Deep", list);
         },
         "SaveStore: key \"Deep\" is not stored in " + file.string() + ": its value " + refusal},
        {"far too deep, through the file store itself",
         [&] { return direct.Put("Deep", HostileJson::DeepValue(200000)); },
         "Direct: key \"Deep\" is not stored in " + (folder / "direct.json").string() + ": its value " + refusal},
    };
    // Goes up by one each round, so the value read back, 1 to 4, can only come from that round's
    // save.
    int level = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(c.put());
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
        EXPECT_TRUE(saves.Save("Level", ++level));
        SaveStore again(folder.Path());
        EXPECT_EQ(again.Load<int>("Level"), level);
        // The refused value must leave the earlier one under the same key intact, in the file as
        // well as in memory.
        EXPECT_TRUE(again.Load<nlohmann::json>("Deep") == deepest);
        // A refusal replaces nothing, so it must not cause a backup either.
        EXPECT_FALSE(std::filesystem::exists(AtomicFile::BackupName(file, 1)));
    }
    // The last case refused a value in this store, which must still accept a shallow one under
    // another key.
    EXPECT_TRUE(direct.Put("Level", 1));
}

TEST_F(JsonFileStoreTest, TheDataFolderIsCreatedWhenMissing) {
    // Three levels are missing, so the parents have to be made as well as the last folder.
    const auto nested = folder / "a/b/data";
    PrefStore prefs(nested);
    EXPECT_TRUE(prefs.SetString("k", "v"));
    EXPECT_EQ(PrefStore(nested).GetString("k"), "v");
}

}  // namespace
}  // namespace engine

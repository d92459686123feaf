/*
 * Takes the save record through first start, pause, focus loss, quit, crashes and damaged files,
 * checking both the record in memory and what the data folder holds. Start adds a DataManager,
 * which loads or creates its record as it registers, so a file or a faulty store that a test needs
 * must be in place before that call. CrashAndStartAgain drops the manager and reopens the folder,
 * which shows what really reached the file.
 */
#include "foundation/persistence/DataManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/loop/Engine.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/PrefStore.h"
#include "engine/store/SaveStore.h"
#include "engine/testkit/EngineTest.h"
#include "engine/testkit/FaultyFileSystem.h"

namespace {

using engine::SceneObject;
using engine::LogLevel;
using engine::Object;
using engine::SaveStore;
using nlohmann::json;

// Read in binary so that a backup can be compared with the original byte for byte.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    // The stream is a temporary, closed at the end of this statement, so the whole text is in the
    // file before a test restarts the store.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class DataManagerTest : public engine::EngineTest {
protected:
    DataManager* Start() {
        _object = SceneObject::Create("DataManager");
        return _object->AddComponent<DataManager>();
    }
    // The app dies: nothing is written, and the next run reads the data folder afresh.
    DataManager* CrashAndStartAgain() {
        // DataManager saves on pause, focus loss and quit but not when it is destroyed, so changes
        // made since the last save are lost here, as in a crash.
        Object::DestroyNow(_object.Get());
        Restart();
        return Start();
    }
    std::filesystem::path SaveFile() const { return GetDataFolder() / SaveStore::kFileName; }
    std::filesystem::path Backup(int n) const { return engine::AtomicFile::BackupName(SaveFile(), n); }
    // What the data folder holds under the record's key, read by a store of its own.
    json Stored() {
        // The current store could answer from memory; a new one has to read the file. A missing
        // key gives a null json.
        SaveStore fresh(GetDataFolder());
        return fresh.Load<json>(DataManager::KEYDATA, json());
    }

    // Reads as empty once the object is destroyed, which the quit case below relies on.
    engine::Ref<SceneObject> _object;
};

TEST_F(DataManagerTest, FirstStartMakesTheNewRecordAndStoresItAtOnce) {
    auto* data = Start();
    const SaveData& r = data->SaveData();
    EXPECT_EQ(r.Level, 0);
    EXPECT_EQ(r.Coin, 0);
    EXPECT_TRUE(r.IsHaptic);
    EXPECT_TRUE(r.IsFlash);
    EXPECT_EQ(r.MusicVolume, 1.0f);
    EXPECT_EQ(r.SoundVolume, 1.0f);
    EXPECT_EQ(r.MasterVolume, 1.0f);
    EXPECT_TRUE(r.ChatDataDict.empty());
    // Stored before any frame ran, under the record's own member names.
    EXPECT_EQ(Stored(), json::parse(R"({"Level": 0, "Coin": 0,
        "GuessColorData": {"_levels": [], "_progress": 0, "_round": 0, "_tutorialCompleted": false},
        "IsHaptic": true, "IsFlash": true, "MusicVolume": 1.0, "SoundVolume": 1.0, "MasterVolume": 1.0,
        "ChatDataDict": {}})"));
    // A missing key is the normal first start and logs nothing; the warning is kept for a record
    // that exists but cannot be read.
    EXPECT_TRUE(Logged().Entries().empty());
}

TEST_F(DataManagerTest, LinesAreWrittenOnlyByTheNoticesThatSave) {
    struct Case {
        const char* name;
        std::function<void()> notice;
        bool written;
    };
    const Case cases[] = {
        {"pause", [] { engine::Engine::QueuePause(true); }, true},
        {"resume", [] { engine::Engine::QueuePause(false); }, false},
        {"focus lost", [] { engine::Engine::QueueFocus(false); }, true},
        {"focus back", [] { engine::Engine::QueueFocus(true); }, false},
        {"no notice", [] {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* data = Start();
        data->SaveChat(7, c.name, true);
        c.notice();
        Frame();
        data = CrashAndStartAgain();
        std::vector<MessageData>* lines = nullptr;
        EXPECT_EQ(data->GetDataChat(7, lines), c.written);
        if (c.written && lines) {
            ASSERT_EQ(lines->size(), 1u);
            EXPECT_EQ(lines->back().message, c.name);
        }
        // Puts the folder back to a first start. If the record stayed, the line written by the
        // "pause" case would still be found in the "resume" case and look as if resuming had saved
        // it.
        Object::DestroyNow(_object.Get());
        SaveStore::Current().DeleteKey(DataManager::KEYDATA);
    }
}

TEST_F(DataManagerTest, LinesSurviveAPauseAndARestartWithTheirTimes) {
    auto* data = Start();
    data->SaveChat(3, "hello", true);
    // Moves the clock between the two lines, so that the LastTimeChat check can tell the second
    // line's time from the first's.
    TestClock().Advance(90);
    data->SaveChat(3, "hi there", false);
    data->SaveChat(5, "other", false);
    const auto last = engine::Clock::Get().UtcNow();
    engine::Engine::QueuePause(true);
    Frame();

    data = CrashAndStartAgain();
    std::vector<MessageData>* lines = nullptr;
    ASSERT_TRUE(data->GetDataChat(3, lines));
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_EQ((*lines)[0].message, "hello");
    EXPECT_TRUE((*lines)[0].isMine);
    EXPECT_EQ((*lines)[1].message, "hi there");
    EXPECT_FALSE((*lines)[1].isMine);
    EXPECT_EQ(data->SaveData().ChatDataDict.at(3).LastTimeChat, last);
    EXPECT_EQ(data->SaveData().ChatDataDict.size(), 2u);
}

TEST_F(DataManagerTest, QuitWritesTheRecord) {
    auto* data = Start();
    data->SaveData().Coin = 120;
    // No frame runs between this and the check, so the quit notice itself must write the Coin that
    // was set in place.
    engine::Engine::Quit();
    EXPECT_EQ(Stored().at("Coin"), 120);
}

// The app may be gone right after these notices, so they do not wait for the end of a frame:
// the record and a preference set before them are on the device when the notice returns.
TEST_F(DataManagerTest, BackgroundAndQuitPutTheRecordAndThePreferencesOnTheDeviceAtOnce) {
    struct Case {
        const char* name;
        std::function<void()> notice;
    };
    const Case cases[] = {
        {"to the background (focus lost, then paused)", [] { engine::Engine::Background(30); }},
        {"quit", [] { engine::Engine::Quit(); }},
    };
    int level = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto fs = std::make_shared<engine::FaultyFileSystem>();
        // Both stores share one file system, so its call list counts the work of the record and
        // the preferences together.
        engine::PrefStore::SetCurrent(std::make_shared<engine::PrefStore>(GetDataFolder(), fs));
        SaveStore::SetCurrent(std::make_shared<SaveStore>(GetDataFolder(), fs));
        auto* data = Start();
        // Finishes the writing of the first start, so that it does not mix with the calls counted
        // after the notice.
        Frame();
        data->SaveChat(4, c.name, true);
        fs->FailCall(0);
        // Level becomes 1 in the first case and 2 in the second, so both cases set a value that
        // differs from the one before.
        engine::PrefStore::Current().SetInt("Level", ++level);
        c.notice();
        const auto& calls = fs->Calls();
        // One file sync for the record and one for the preferences. Going to the background sends
        // two notices that both call SaveToDevice, yet the count stays 2.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "Sync"), 2);
        // Where syncing a file keeps its rename, no folder is synced after it.
        const int folderSyncs = engine::PosixFileSystem().FileSyncKeepsRename(GetDataFolder()) ? 0 : 2;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "SyncDirectory"), folderSyncs);
        EXPECT_EQ(Stored().at("ChatDataDict").at("4").at("MsgDatas").size(), 1u);
        // Quitting may already have taken the object down, so it is destroyed only if the
        // reference still holds it.
        if (_object) Object::DestroyNow(_object.Get());
        SaveStore::Current().DeleteKey(DataManager::KEYDATA);
    }
}

TEST_F(DataManagerTest, GetDataChatGivesTheLiveListOrNone) {
    auto* data = Start();
    std::vector<MessageData>* lines = &data->SaveData().ChatDataDict[1].MsgDatas;  // anything but none
    // The lookup does not create a history: 9 is still absent, and the pointer set above must be
    // cleared, not left at the list of character 1.
    EXPECT_FALSE(data->GetDataChat(9, lines));
    EXPECT_EQ(lines, nullptr);

    data->SaveChat(9, "first", true);
    ASSERT_TRUE(data->GetDataChat(9, lines));
    // The pointer fetched before these calls is read after them. It points to the vector itself,
    // not to its elements, so a growing list does not invalidate it, and adding character 4 must
    // not move the entry of character 9 either.
    data->SaveChat(9, "second", false);
    data->SaveChat(4, "a new history beside it", false);
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_EQ(lines->back().message, "second");
}

TEST_F(DataManagerTest, DeleteDataRemovesTheStoredRecordOnlyUntilTheNextPause) {
    auto* data = Start();
    data->SaveData().Level = 4;
    data->DeleteData();
    EXPECT_TRUE(Stored().is_null());
    // Only the stored copy is gone. The pause below writes the record from memory, so Level 4
    // comes back.
    EXPECT_EQ(data->SaveData().Level, 4);

    engine::Engine::QueuePause(true);
    Frame();
    EXPECT_EQ(Stored().at("Level"), 4);
}

TEST_F(DataManagerTest, AnOlderRecordGetsNewRecordValuesForWhatItLacks) {
    // Members are missing at three depths: the record itself, the nested GuessColorData, and a
    // chat line without isMine. The gaps take the values of a new record, so Coin reads 0 and
    // IsHaptic true, while the stored Level 3 and IsFlash false are kept.
    WriteFile(SaveFile(), R"({"KEY_DATA_101": {"Level": 3, "IsFlash": false,
        "GuessColorData": {"_round": 2},
        "ChatDataDict": {"7": {"MsgDatas": [{"message": "hi"}]}}}})");
    Restart();
    const SaveData& r = Start()->SaveData();
    EXPECT_EQ(r.Level, 3);
    EXPECT_FALSE(r.IsFlash);
    EXPECT_EQ(r.Coin, 0);
    EXPECT_TRUE(r.IsHaptic);
    EXPECT_EQ(r.MusicVolume, 1.0f);
    EXPECT_EQ(r.MasterVolume, 1.0f);
    EXPECT_EQ(engine::StoreJson::ToText(r.GuessColorData),
              R"({"_levels":[],"_progress":0,"_round":2,"_tutorialCompleted":false})");
    ASSERT_EQ(r.ChatDataDict.at(7).MsgDatas.size(), 1u);
    EXPECT_EQ(r.ChatDataDict.at(7).MsgDatas[0].message, "hi");
    EXPECT_FALSE(r.ChatDataDict.at(7).MsgDatas[0].isMine);
    EXPECT_TRUE(Logged().Entries().empty());
}

TEST_F(DataManagerTest, AnUnreadableRecordIsKeptAsideAndANewOneIsUsed) {
    // The fault sits at a different depth from row to row: the whole record, a plain member, a
    // dictionary key that is no number, a chat line, and the nested GuessColorData.
    const char* badRecords[] = {
        R"(5)",
        R"([1, 2])",
        R"({"Coin": "lots"})",
        R"({"ChatDataDict": {"seven": {}}})",
        R"({"ChatDataDict": {"7": {"MsgDatas": [{"message": 12}]}}})",
        R"({"GuessColorData": {"_levels": "none"}})",
    };
    for (const char* bad : badRecords) {
        SCOPED_TRACE(bad);
        // The file as a whole stays valid JSON with a second key beside the record, so the backup
        // must hold the complete file and not just the bad record.
        const std::string original = std::string(R"({"KEY_DATA_101": )") + bad + R"(, "Other": 1})";
        WriteFile(SaveFile(), original);
        Restart();
        // Drops the log of the previous case, whose identical warning would otherwise satisfy the
        // check below.
        Logged().Clear();
        auto* data = Start();

        EXPECT_TRUE(Logged().Contains(LogLevel::Warning,
                                   "DataManager: the stored record \"KEY_DATA_101\" cannot be read; it is kept "
                                   "aside and a new record is used"));
        EXPECT_EQ(data->SaveData().Coin, 0);
        EXPECT_TRUE(data->SaveData().IsHaptic);
        EXPECT_EQ(Stored().at("Coin"), 0);  // written as a first start writes it
        EXPECT_EQ(ReadFile(Backup(1)), original);

        Object::DestroyNow(_object.Get());
        // Removed so that the next case finds its own copy under number 1 and not this one.
        std::filesystem::remove(Backup(1));
    }
}

TEST_F(DataManagerTest, ASaveFileThatIsNoJsonIsKeptAsideAndANewRecordIsUsed) {
    // The text stops before its two closing braces, so the file cannot be parsed at all. The
    // warning expected below therefore comes from the store, not from DataManager.
    WriteFile(SaveFile(), "{\"KEY_DATA_101\": {\"Coin\": 50");
    Restart();
    auto* data = Start();
    EXPECT_EQ(data->SaveData().Coin, 0);
    EXPECT_EQ(Stored().at("Coin"), 0);
    EXPECT_EQ(ReadFile(Backup(1)), "{\"KEY_DATA_101\": {\"Coin\": 50");
    EXPECT_TRUE(Logged().ContainsSubstring(LogLevel::Warning, "kept it as"));
}

TEST_F(DataManagerTest, AnUnreadableRecordIsNeverOverwrittenWhileItCannotBeKeptAside) {
    const std::string original = R"({"KEY_DATA_101": {"Coin": "lots"}})";
    WriteFile(SaveFile(), original);
    auto fs = std::make_shared<engine::FaultyFileSystem>();
    SaveStore::SetCurrent(std::make_shared<SaveStore>(GetDataFolder(), fs));
    fs->FailNamed("Open");  // no backup, no new file
    auto* data = Start();
    data->SaveData().Coin = 8;
    // Init has already tried to write while opening fails, and this pause tries again. Neither may
    // touch the old file, and the run goes on with Coin 8 in memory.
    engine::Engine::QueuePause(true);
    Frame();
    EXPECT_EQ(ReadFile(SaveFile()), original);
    EXPECT_EQ(data->SaveData().Coin, 8);

    fs->Heal();
    // The next saving notice makes up for the failed ones: the old file goes to the backup first,
    // then the record with Coin 8 takes its place.
    engine::Engine::QueueFocus(false);
    Frame();
    EXPECT_EQ(ReadFile(Backup(1)), original);
    EXPECT_EQ(Stored().at("Coin"), 8);
}

TEST_F(DataManagerTest, AWriteThatFailsHalfwayLeavesTheRecordWrittenBefore) {
    auto fs = std::make_shared<engine::FaultyFileSystem>();
    SaveStore::SetCurrent(std::make_shared<SaveStore>(GetDataFolder(), fs));
    auto* data = Start();
    data->SaveChat(2, "kept", true);
    engine::Engine::QueuePause(true);
    Frame();

    data->SaveChat(2, "lost with the failed write", true);
    fs->FailNamed("Rename");  // the new file is written but never replaces the old one
    engine::Engine::QueuePause(true);
    Frame();

    // Memory still holds both lines, so only a new start shows that the file kept the earlier
    // record.
    data = CrashAndStartAgain();
    std::vector<MessageData>* lines = nullptr;
    ASSERT_TRUE(data->GetDataChat(2, lines));
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ(lines->front().message, "kept");
}

}  // namespace

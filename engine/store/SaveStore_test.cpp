/*
 * Checks the save-file store: what one SaveStore saves must come back from another built on the
 * same folder, and several tests read or hand-write the raw saves.json. The record types at the
 * top are the payload; Record nests Progress and a map of History, which holds lists of Line, so
 * one save passes through all their conversions. The fixture installs a FakeClock with a two-hour
 * offset as the shared clock, because local times depend on it, and resets the clock and the
 * current store after each test.
 */
#include "engine/store/SaveStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/EngineFailure.h"
#include "engine/core/Log.h"
#include "engine/testkit/TestFolder.h"

namespace engine {
namespace {

struct Line {
    std::string message;
    bool isMine = false;
};
// The member names given here become the keys in the file, as in {"message": "hi", "isMine":
// true}; renaming one would leave values already stored under the old key unread.
ENGINE_STORE_RECORD(Line, message, isMine)

struct History {
    std::vector<Line> MsgDatas;
    DateTime LastTimeChat;
};
ENGINE_STORE_RECORD(History, MsgDatas, LastTimeChat)

class Progress {
public:
    std::vector<int>& Levels() { return _levels; }
    int Round() const { return _round; }
    void NextRound() { ++_round; }
    bool Tutorial() const { return _tutorialCompleted; }

private:
    std::vector<int> _levels;
    int _round = 0;
    bool _tutorialCompleted = false;
    // Stands inside the class because the members are private. The keys keep the underscore, so
    // the file holds "_levels" and "_round".
    ENGINE_STORE_RECORD_MEMBERS(Progress, _levels, _round, _tutorialCompleted)
};

// The initial values double as the defaults for members missing from a stored record. IsHaptic and
// MusicVolume start at true and 1, so a load that merely zeroed missing members would be noticed.
struct Record {
    int Level = 0;
    std::int64_t Coin = 0;
    Progress Guess;
    bool IsHaptic = true;
    float MusicVolume = 1;
    std::map<int, History> Chats;
    DateTime FirstLocal;
};
ENGINE_STORE_RECORD(Record, Level, Coin, Guess, IsHaptic, MusicVolume, Chats, FirstLocal)

class SaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleLevel(Log::Silent());
        clock = std::make_shared<FakeClock>(DateTime(2026, 3, 1, 9, 30, 0, DateTimeKind::Utc));
        clock->SetLocalOffset(2 * 3600);
        Clock::Set(clock);
    }
    void TearDown() override {
        Log::SetConsoleLevel(static_cast<int>(LogLevel::Warning));
        Clock::Reset();
        SaveStore::Reset();
    }
    std::shared_ptr<FakeClock> clock;
    TestFolder folder;
};

TEST_F(SaveStoreTest, ValuesOfEveryKindSurviveARestart) {
    const DateTime utc(2026, 12, 30, 6, 23, 19, DateTimeKind::Utc);
    const DateTime local = clock->LocalNow();
    {
        SaveStore store(folder.Path());
        EXPECT_TRUE(store.Save("CountOpenGame", 7));
        // Too large for 32 bits, whose signed maximum is 2,147,483,647, so the value must stay 64
        // bits wide all the way.
        EXPECT_TRUE(store.Save("Coin", std::int64_t{9'000'000'000}));
        EXPECT_TRUE(store.Save("IsRemoveAds", true));
        EXPECT_TRUE(store.Save("Ratio", 0.125));
        EXPECT_TRUE(store.Save("Name", std::string("line\nwith \"quotes\"")));
        EXPECT_TRUE(store.Save("lastTimePlay", local));
        EXPECT_TRUE(store.Save("firstTimePlay", utc));
        EXPECT_TRUE(store.Save("Temp", 1));
        EXPECT_TRUE(store.DeleteKey("Temp"));
    }
    SaveStore store(folder.Path());
    EXPECT_EQ(store.Load<int>("CountOpenGame"), 7);
    EXPECT_EQ(store.Load<std::int64_t>("Coin"), 9'000'000'000);
    EXPECT_TRUE(store.Load<bool>("IsRemoveAds"));
    EXPECT_DOUBLE_EQ(store.Load<double>("Ratio"), 0.125);
    EXPECT_EQ(store.Load<std::string>("Name"), "line\nwith \"quotes\"");
    auto readLocal = store.Load<DateTime>("lastTimePlay");
    EXPECT_EQ(readLocal, local);
    // The kind has to survive along with the time. The text carries it: an offset marks a local
    // time, a Z marks UTC.
    EXPECT_EQ(readLocal.Kind(), DateTimeKind::Local);
    auto readUtc = store.Load<DateTime>("firstTimePlay");
    EXPECT_EQ(readUtc, utc);
    EXPECT_EQ(readUtc.Kind(), DateTimeKind::Utc);
    EXPECT_FALSE(store.HasKey("Temp"));
    EXPECT_EQ(store.Load<int>("Temp", -1), -1);

    auto raw = nlohmann::json::parse(TestFolder::Read(store.FilePath()));
    EXPECT_EQ(raw["firstTimePlay"], "2026-12-30T06:23:19.0000000Z");
    // The clock's 09:30 UTC plus 7200 seconds is 11:30 local. The offset is written beside it, so
    // the text still names one instant.
    EXPECT_EQ(raw["lastTimePlay"], "2026-03-01T11:30:00.0000000+02:00");
}

TEST_F(SaveStoreTest, TryLoadAnswersNoneForAMissingKeyAndForAValueOfAnotherType) {
    SaveStore store(folder.Path());
    store.Save("Unit", std::string("open-unit"));
    store.Save("Count", 3);
    EXPECT_EQ(store.TryLoad<std::string>("Unit"), "open-unit");
    EXPECT_EQ(store.TryLoad<std::string>("Missing"), std::nullopt);
    EXPECT_EQ(store.TryLoad<std::string>("Count"), std::nullopt);
    EXPECT_EQ(store.TryLoad<bool>("Count"), std::nullopt);
    // Saved as an int and read as a 64-bit integer: JSON numbers carry no width, so it only
    // matters that the value fits.
    EXPECT_EQ(store.TryLoad<std::int64_t>("Count"), 3);
}

TEST_F(SaveStoreTest, ALocalTimeKeepsItsInstantWhenTheZoneChanges) {
    SaveStore(folder.Path()).Save("lastTimePlay", clock->LocalNow());
    // Moves the zone from +02:00 to -05:30. The stored 11:30+02:00 is still 09:30 UTC, which now
    // reads as 04:00 local, the same as the clock's new local time.
    clock->SetLocalOffset(-5 * 3600 - 1800);
    auto read = SaveStore(folder.Path()).Load<DateTime>("lastTimePlay");
    EXPECT_EQ(read, clock->LocalNow());
}

TEST_F(SaveStoreTest, ARecordRoundTripsWithNestedRecordsListsAndIntKeyedMaps) {
    Record r;
    r.Level = 4;
    r.Coin = -5;
    r.Guess.Levels() = {3, 3, 1, 0};
    r.Guess.NextRound();
    r.IsHaptic = false;
    r.MusicVolume = 0.5f;
    // JSON object keys are text, so the int keys 101 and -2 go out as strings and must be parsed
    // back, sign included. The second entry is an empty History, which must not be dropped.
    r.Chats[101] = History{{{"hi", true}, {"hello", false}}, clock->UtcNow()};
    r.Chats[-2] = History{};
    r.FirstLocal = clock->LocalNow();
    ASSERT_TRUE(SaveStore(folder.Path()).Save("KEY_DATA_101", r));

    auto raw = nlohmann::json::parse(TestFolder::Read(folder / SaveStore::kFileName))["KEY_DATA_101"];
    // Pins the map as an object with text keys; nlohmann on its own writes a map with int keys as
    // an array of pairs.
    EXPECT_EQ(raw["Chats"]["101"]["MsgDatas"][0], nlohmann::json::parse(R"({"message": "hi", "isMine": true})"));
    EXPECT_EQ(raw["Guess"]["_levels"], nlohmann::json::parse("[3, 3, 1, 0]"));

    auto back = SaveStore(folder.Path()).Load<Record>("KEY_DATA_101");
    EXPECT_EQ(back.Level, 4);
    EXPECT_EQ(back.Coin, -5);
    EXPECT_EQ(back.Guess.Levels(), (std::vector<int>{3, 3, 1, 0}));
    EXPECT_EQ(back.Guess.Round(), 1);
    EXPECT_FALSE(back.IsHaptic);
    EXPECT_FLOAT_EQ(back.MusicVolume, 0.5f);
    ASSERT_EQ(back.Chats.size(), 2u);
    // An ASSERT and not an EXPECT, because the lines below index the list and would run past its
    // end if it were shorter.
    ASSERT_EQ(back.Chats[101].MsgDatas.size(), 2u);
    EXPECT_EQ(back.Chats[101].MsgDatas[1].message, "hello");
    EXPECT_FALSE(back.Chats[101].MsgDatas[1].isMine);
    EXPECT_EQ(back.Chats[101].LastTimeChat, clock->UtcNow());
    EXPECT_EQ(back.FirstLocal, r.FirstLocal);
}

// A record stored by an older version, without the members added since, loads with their defaults.
TEST_F(SaveStoreTest, ARecordMissingNewMembersLoadsWithTheirDefaults) {
    // Written by hand, since saving a Record of today would put every member into the file.
    TestFolder::Write(folder / SaveStore::kFileName, R"({
        "KEY_DATA_101": {"Level": 2, "Guess": {"_round": 2},
                         "Chats": {"7": {"MsgDatas": [{"message": "old line"}]}}}
    })");
    auto r = SaveStore(folder.Path()).Load<Record>("KEY_DATA_101");
    EXPECT_EQ(r.Level, 2);
    EXPECT_EQ(r.Coin, 0);
    EXPECT_TRUE(r.IsHaptic);
    EXPECT_FLOAT_EQ(r.MusicVolume, 1.0f);
    // The defaults apply at each level: Guess is stored with only its round, so its levels stay
    // empty and its tutorial flag false. The same holds below for a Line without isMine and a
    // History without LastTimeChat.
    EXPECT_EQ(r.Guess.Round(), 2);
    EXPECT_TRUE(r.Guess.Levels().empty());
    EXPECT_FALSE(r.Guess.Tutorial());
    ASSERT_EQ(r.Chats[7].MsgDatas.size(), 1u);
    EXPECT_EQ(r.Chats[7].MsgDatas[0].message, "old line");
    EXPECT_FALSE(r.Chats[7].MsgDatas[0].isMine);
    EXPECT_EQ(r.Chats[7].LastTimeChat, DateTime());
}

TEST_F(SaveStoreTest, AValueStoredAsAnotherTypeGivesTheDefaultWithAWarning) {
    // The raw JSON text put under "k", and a load of it as a type it does not fit. Each default
    // differs from what a lenient conversion would give, so the two cannot be confused.
    struct Case {
        const char* stored;
        std::function<bool(SaveStore&)> readsDefault;
    };
    // Many of these are near misses: 3.5 could be cut to 3, true taken as 1, 5000000000 is beyond
    // an int, and -1 would wrap around in an unsigned. The last two are objects, as a Record
    // should be, with one unfit member or map key inside.
    const Case cases[] = {
        {"3.5", [](SaveStore& s) { return s.Load<int>("k", -1) == -1; }},
        {"true", [](SaveStore& s) { return s.Load<int>("k", -1) == -1; }},
        {"5000000000", [](SaveStore& s) { return s.Load<int>("k", -1) == -1; }},
        {"-1", [](SaveStore& s) { return s.Load<unsigned>("k", 3u) == 3u; }},
        {"1", [](SaveStore& s) { return s.Load<bool>("k", false) == false; }},
        {"\"7\"", [](SaveStore& s) { return s.Load<double>("k", -1.0) == -1.0; }},
        {"7", [](SaveStore& s) { return s.Load<std::string>("k", "d") == "d"; }},
        {"\"yesterday\"", [](SaveStore& s) { return s.Load<DateTime>("k", DateTime(2000, 1, 1)) == DateTime(2000, 1, 1); }},
        {"12",
         [](SaveStore& s) {
             // Level 9 tells the caller's default apart from a freshly made Record, whose Level is
             // 0.
             Record nine;
             nine.Level = 9;
             return s.Load<Record>("k", nine).Level == 9;
         }},
        {R"({"Level": "high"})", [](SaveStore& s) { return s.Load<Record>("k").Level == 0; }},
        {R"({"Chats": {"abc": {}}})", [](SaveStore& s) { return s.Load<Record>("k").Chats.empty(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        TestFolder::Write(folder / SaveStore::kFileName, std::string(R"({"k": )") + c.stored + "}");
        // Built after the file is rewritten, so each case starts from its own text and nothing
        // kept from the previous one.
        SaveStore store(folder.Path());
        LogCapture log;
        EXPECT_TRUE(c.readsDefault(store));
        EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "SaveStore: key \"k\" in " + store.FilePath().string()));
    }
    // What does fit is read: an integer as a double, a big integer as a long.
    TestFolder::Write(folder / SaveStore::kFileName, R"({"a": 3, "b": 5000000000})");
    SaveStore store(folder.Path());
    EXPECT_DOUBLE_EQ(store.Load<double>("a"), 3.0);
    EXPECT_EQ(store.Load<std::int64_t>("b"), 5'000'000'000);
}

// A record too large to be copied around, read from the file at a start: saving it changed, or
// saving other keys beside it, or saving it unchanged, always leaves a file that reads back whole.
TEST_F(SaveStoreTest, ALargeRecordReadFromTheFileIsSavedAgainWhole) {
    Record record;
    // Spreads 2000 messages of 60 characters over seven chats, about 120,000 characters of message
    // text. The letter changes from line to line, so neighbouring messages differ.
    for (int i = 0; i < 2000; ++i) record.Chats[i % 7].MsgDatas.push_back({std::string(60, static_cast<char>('a' + i % 26)), i % 2 == 0});
    {
        SaveStore first(folder.Path());
        first.Save("Record", record);
        first.Save("Tiny", std::vector<int>{1, 2});
    }
    // The steps run in this order on the same folder and build on each other; the record is
    // changed in place, so it always shows what the file should hold.
    const std::function<void(SaveStore&, Record&)> steps[] = {
        [](SaveStore& s, Record&) { EXPECT_TRUE(s.Save("Tiny", std::vector<int>{3, 4})); },
        [](SaveStore& s, Record& r) {
            ++r.Coin;
            EXPECT_TRUE(s.Save("Record", r));
        },
        [](SaveStore& s, Record&) { EXPECT_TRUE(s.Save("Small", 5)); },
        [](SaveStore& s, Record& r) { EXPECT_TRUE(s.Save("Record", r)); },
        [](SaveStore& s, Record& r) {
            r.Chats[3].MsgDatas.push_back({"one more", true});
            EXPECT_TRUE(s.Save("Record", r));
            EXPECT_TRUE(s.Save("Small", 6));
        },
    };
    for (std::size_t n = 0; n < std::size(steps); ++n) {
        SCOPED_TRACE("step " + std::to_string(n));
        {
            // The inner block destroys this store before the next one opens, so each step begins
            // with a record read from the file and not one this process saved through the same
            // store.
            SaveStore store(folder.Path());
            steps[n](store, record);
        }
        SaveStore again(folder.Path());
        const auto stored = again.Load<Record>("Record");
        EXPECT_EQ(stored.Coin, record.Coin);
        ASSERT_EQ(stored.Chats.size(), record.Chats.size());
        for (const auto& [id, history] : record.Chats) {
            ASSERT_EQ(stored.Chats.at(id).MsgDatas.size(), history.MsgDatas.size());
            EXPECT_EQ(stored.Chats.at(id).MsgDatas.back().message, history.MsgDatas.back().message);
        }
        // Small is first saved in step 2, so steps 0 and 1 read the default -1, steps 2 and 3 read
        // 5, and step 4 reads 6.
        EXPECT_EQ(again.Load<int>("Small", -1), n < 2 ? -1 : n < 4 ? 5 : 6);
        // Step 0 already replaced {1, 2}, so the later saves of other keys must leave {3, 4}
        // untouched.
        EXPECT_EQ(again.Load<std::vector<int>>("Tiny"), (std::vector<int>{3, 4}));
    }
}

// A large value is written into the storage of the ones it replaced, over their old bytes: the
// file holds exactly the new text whether the value grew or shrank, and after a restart too.
TEST_F(SaveStoreTest, ALargeValueSavedAgainLeavesNothingOfTheTextsBefore) {
    Record record;
    // Each fill uses a single letter of its own, so a byte left over from an earlier text would
    // stand out in the comparison.
    const auto fill = [&](int lines, char letter) {
        record.Chats.clear();
        for (int i = 0; i < lines; ++i) record.Chats[i % 5].MsgDatas.push_back({std::string(70, letter), i % 3 == 0});
    };
    const auto expectFile = [&](const char* when) {
        // Compares the whole file byte for byte instead of parsing it, so stray bytes after the
        // closing brace or between values fail too. It relies on Record being the only key in the
        // file.
        EXPECT_EQ(TestFolder::Read(folder / SaveStore::kFileName), "{\n\"Record\": " + StoreJson::ToText(record) + "\n}\n")
            << when;
    };
    {
        SaveStore store(folder.Path());
        // The line counts cover a rewrite at equal size, two shrinks, a growth to 6000 that
        // exceeds all sizes before it, and a sharp drop to 1000.
        const std::pair<int, char> sizes[] = {{3000, 'a'}, {3000, 'b'}, {1500, 'c'}, {1200, 'd'}, {6000, 'e'}, {1000, 'f'}};
        for (auto [lines, letter] : sizes) {
            fill(lines, letter);
            ASSERT_TRUE(store.Save("Record", record));
            expectFile("running");
        }
    }
    // The file is left with 1000 lines, so 900 shrinks the text that was read in and 4000 then
    // outgrows the 900 read by the second store.
    for (auto [lines, letter] : {std::pair{900, 'g'}, std::pair{4000, 'h'}}) {
        SaveStore store(folder.Path());  // the first save writes into the buffer the file was read into
        fill(lines, letter);
        ASSERT_TRUE(store.Save("Record", record));
        expectFile("after a restart");
    }
}

TEST_F(SaveStoreTest, CurrentIsWhatTheHostSet) {
    // Holds only if no earlier test left a store set, which the Reset in TearDown sees to.
    EXPECT_THROW(SaveStore::Current(), EngineFailure);
    auto store = std::make_shared<SaveStore>(folder.Path());
    SaveStore::SetCurrent(store);
    SaveStore::Current().Save("TutState", 1);
    // Reading through the test's own pointer what was saved through Current shows that both are
    // the same instance.
    EXPECT_EQ(store->Load<int>("TutState"), 1);
}

}  // namespace
}  // namespace engine

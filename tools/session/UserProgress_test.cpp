/*
 * Tests that user progress is read correctly from a folder of JSON files, and that comparing two
 * readings names what was lost. Each test writes saves.json and prefs.json into the fixture's
 * folder and reads them back through UserProgress::Read. The loss test keeps one reading as the
 * baseline, then rewrites both files for each case and compares the new reading with it.
 */
#include "tools/session/UserProgress.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/testkit/TestFolder.h"

namespace session {
namespace {

class UserProgressTest : public ::testing::Test {
protected:
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // Read that follows. Opening truncates, which lets the loss cases overwrite the files of the
    // case before.
    void Write(const char* file, const std::string& text) { std::ofstream(folder.Path() / file) << text; }
    UserProgress Read() {
        std::vector<std::string> problems;
        UserProgress p = UserProgress::Read(folder.Path(), problems);
        EXPECT_TRUE(problems.empty()) << problems.front();
        return p;
    }
    // A save record with these chat lines for character 3, and the rest of the progress.
    static std::string Saves(const std::string& lines, bool unlocked = true, int level = 2, bool tutorial = true) {
        // The default arguments describe the baseline state, so a loss case passes just the values
        // it changes.
        return R"({"KEY_DATA_101": {"Level": )" + std::to_string(level) +
               R"(, "GuessColorData": {"_tutorialCompleted": )" + (tutorial ? "true" : "false") +
               R"(}, "ChatDataDict": {"3": {"MsgDatas": [)" + lines + R"(]}}}, "CharacterInfoSO_IsUnlocked_7": )" +
               (unlocked ? "true" : "false") + "}";
    }
    engine::TestFolder folder;
};

// Two array elements without the enclosing brackets, so a case can append a third line after a
// comma.
constexpr const char* kTwoLines = R"({"message": "hi", "isMine": true}, {"message": "hello", "isMine": false})";

TEST_F(UserProgressTest, ReadsTheRecordTheUnlocksAndTheLevels) {
    Write("saves.json", Saves(kTwoLines));
    Write("prefs.json", R"({"Level": 4})");
    UserProgress p = Read();
    EXPECT_TRUE(p.hasRecord);
    ASSERT_EQ(p.chats.count("3"), 1u);
    EXPECT_EQ(p.chats["3"].size(), 2u);
    EXPECT_EQ(p.unlocked, std::set<std::string>{"7"});
    // Both files hold a key called Level. The one inside the save record is reported as "record
    // Level", so 4 from the preferences and 2 from the record stay apart.
    EXPECT_EQ(p.levels, (std::map<std::string, long long>{{"Level", 4}, {"record Level", 2}}));
    EXPECT_TRUE(p.colourTutorialDone);
}

struct LossCase {
    const char* name;
    std::string saves;  // after; before is Saves(kTwoLines) with Level 4 in the preferences
    std::string prefs;
    const char* loss;  // the first loss reported; empty: none
};

TEST_F(UserProgressTest, ReportsWhatWentBackAndNothingThatMovedOn) {
    Write("saves.json", Saves(kTwoLines));
    Write("prefs.json", R"({"Level": 4})");
    const UserProgress before = Read();
    // A chat may grow but must still begin with its old lines: "other lines" keeps the count at 2
    // and is a loss all the same.
    const LossCase cases[] = {
        {"the same", Saves(kTwoLines), R"({"Level": 4})", ""},
        {"more lines, a higher level",
         Saves(std::string(kTwoLines) + R"(, {"message": "more", "isMine": true})", true, 3), R"({"Level": 5})", ""},
        {"a line lost", Saves(R"({"message": "hi", "isMine": true})"), R"({"Level": 4})",
         "the chat history of character 3 had 2 lines and now has 1"},
        {"other lines", Saves(R"({"message": "x", "isMine": true}, {"message": "y", "isMine": false})"), R"({"Level": 4})",
         "the chat history of character 3 had 2 lines and now has 2, not beginning with the old ones"},
        {"locked again", Saves(kTwoLines, false), R"({"Level": 4})", "character 7 is locked again"},
        {"quiz level back", Saves(kTwoLines), R"({"Level": 1})", "Level went back from 4 to 1"},
        {"record level back", Saves(kTwoLines, true, 0), R"({"Level": 4})", "record Level went back from 2 to 0"},
        {"tutorial again", Saves(kTwoLines, true, 2, false), R"({"Level": 4})",
         "the colour game's tutorial is to be done again"},
        {"record gone", "{}", R"({"Level": 4})", "the save record is gone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write("saves.json", c.saves);
        Write("prefs.json", c.prefs);
        auto lost = Read().LossesSince(before);
        if (*c.loss == 0) {
            EXPECT_TRUE(lost.empty()) << lost.front();
        } else {
            // front() on an empty vector is undefined, so this must end the test rather than carry
            // on.
            ASSERT_FALSE(lost.empty());
            EXPECT_EQ(lost.front(), c.loss);
        }
    }
}

TEST_F(UserProgressTest, NamesEveryJsonFileThatDoesNotParseAndLeavesOthersAlone) {
    Write("saves.json", Saves(kTwoLines));
    Write("prefs.json", R"({"Level": )");
    // Not valid JSON either, but its name ends in .tmp, so neither check below may report it.
    Write("saves.json.tmp", "half a");
    std::vector<std::string> problems;
    UserProgress::Read(folder.Path(), problems);
    ASSERT_EQ(problems.size(), 1u);
    // rfind with position 0 matches only at the start, making this a prefix test that leaves the
    // parser's message open.
    EXPECT_EQ(problems.front().rfind("prefs.json: ", 0), 0u) << problems.front();
    auto bad = UserProgress::UnreadableFiles(folder.Path());
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_EQ(bad.front().rfind("prefs.json: ", 0), 0u) << bad.front();
}

}  // namespace
}  // namespace session

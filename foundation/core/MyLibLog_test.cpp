/*
 * Checks which lines pass at each level, what text and context each form produces, and how asserts
 * fail. The fixture supplies one component and one data asset with known names, and the tests read
 * the results back from the captured log. Tables of callables let one loop run many forms, with
 * the log cleared before each so that entries cannot mix.
 */
#include "foundation/core/MyLibLog.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/core/GameSettings.h"
#include "foundation/core/MyBehaviour.h"

namespace {

using engine::LogLevel;
using MyLib::Log;

// An empty component; its registered type name and its object's name are what the expected
// component lines contain.
class Scoreboard : public MyBehaviour {
    RINGLET_TYPE(Scoreboard, MyBehaviour)
};
RINGLET_DEFINE_TYPE(Scoreboard, "MyLib.Tests.Scoreboard") {}

class LevelledLogTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The names Board and Settings reappear in the expected text below, so they must change
        // together.
        _board = engine::SceneObject::Create("Board")->AddComponent<Scoreboard>();
        _asset = engine::DataAsset::Make<GameSettings>();
        _asset->SetName("Settings");
    }

    Scoreboard* Board() { return _board; }
    GameSettings* Asset() { return _asset.get(); }

private:
    Scoreboard* _board = nullptr;
    std::shared_ptr<GameSettings> _asset;
};

TEST_F(LevelledLogTest, EachLevelLetsThroughWhatItShould) {
    struct Case {
        Log::LogLevel level;
        bool debug, warning, error;
    };
    // Each lower level drops one more family. Errors pass in every row, because the lowest level
    // is 0 and IsError asks for at least 0.
    const Case cases[] = {
        {Log::LogLevel::DEBUG, true, true, true},
        {Log::LogLevel::WARNING, false, true, true},
        {Log::LogLevel::ERROR, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        Logged().Clear();
        Log::logLevel = c.level;
        EXPECT_EQ(Log::IsDebug(), c.debug);
        EXPECT_EQ(Log::IsWarning(), c.warning);
        EXPECT_EQ(Log::IsError(), c.error);
        Log::Info("info");
        Log::Warning(false, "warning");
        Log::Error(false, "error");
        Log::Error("plain error");
        EXPECT_EQ(Logged().Count(LogLevel::Info), c.debug ? 1 : 0);
        EXPECT_EQ(Logged().Count(LogLevel::Warning), c.warning ? 1 : 0);
        // Two are expected because both overloads ran: the one with a condition and the one that
        // takes just a message.
        EXPECT_EQ(Logged().Count(LogLevel::Error), c.error ? 2 : 0);
    }
}

// Other tests leave a different level behind, so in a shared process this also checks that the
// level was put back.
TEST_F(LevelledLogTest, TheLevelStartsAtDebug) { EXPECT_EQ(Log::logLevel, Log::LogLevel::DEBUG); }

// At the DEBUG level both families would write for a false condition, so an empty log here is due
// to the condition alone.
TEST_F(LevelledLogTest, AConditionThatHoldsNeverWrites) {
    Log::Warning(true, "w");
    Log::Warning(true, Board(), "w {0}", 1);
    Log::Warning(true, Asset(), "w");
    Log::Error(true, "e");
    Log::Error(true, Board()->Owner(), "e {0}", 1);
    Log::Error(true, Board(), "e");
    EXPECT_TRUE(Logged().Entries().empty());
}

TEST_F(LevelledLogTest, EveryFormWritesItsTextWithItsContext) {
    engine::SceneObject* owner = Board()->Owner();
    // The tails are spelled out instead of being built from the format constants, so a change to
    // those constants shows up as a failure.
    const std::string componentTail = ".\nComponent [MyLib.Tests.Scoreboard], Object [Board]";
    const std::string assetTail = ".\nDataAsset [GameSettings], asset [Settings]";
    struct Case {
        // Held as a callable so that the write happens inside the loop, after the log was cleared.
        std::function<void()> write;
        std::string text;
        const engine::Object* context;
    };
    // Argument order picks the form: a context after the text goes with a finished message, while
    // a context before it goes with a format. For a component, "lost {0}" with "twice" first
    // becomes "lost twice" and then gets the tail; the recorded context is the owner, not the
    // component.
    const std::vector<Case> cases = {
        {[] { Log::Warning(false, "plain {0}"); }, "plain {0}", nullptr},  // a message is no format
        {[owner] { Log::Warning(false, "with context", owner); }, "with context", owner},
        {[] { Log::Warning(false, "score {0} of {1}", 3, 5); }, "score 3 of 5", nullptr},
        {[owner] { Log::Warning(false, owner, "score {0}", 3); }, "score 3", owner},
        {[this] { Log::Warning(false, Board(), "lost"); }, "lost" + componentTail, owner},
        {[this] { Log::Warning(false, Board(), "lost {0}", "twice"); }, "lost twice" + componentTail, owner},
        {[this] { Log::Warning(false, Asset(), "stale"); }, "stale" + assetTail, Asset()},
        {[this] { Log::Warning(false, Asset(), "stale {0}", 2); }, "stale 2" + assetTail, Asset()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Logged().Clear();
        c.write();
        auto entries = Logged().Entries();
        // Fatal on purpose, since the checks below index the first entry.
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].level, LogLevel::Warning);
        EXPECT_EQ(entries[0].text, c.text);
        EXPECT_EQ(entries[0].context, c.context);
    }
}

// One component line and one asset line are enough here, because these families reach the same
// Write overloads as Warning and differ in the level passed.
TEST_F(LevelledLogTest, InfoAndErrorShareTheFormsAtTheirOwnLevels) {
    Log::Info(Board(), "ready");
    Log::Error(false, Asset(), "broken {0}", 7);
    auto entries = Logged().Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, LogLevel::Info);
    EXPECT_EQ(entries[0].text, "ready.\nComponent [MyLib.Tests.Scoreboard], Object [Board]");
    EXPECT_EQ(entries[0].context, Board()->Owner());
    EXPECT_EQ(entries[1].level, LogLevel::Error);
    EXPECT_EQ(entries[1].text, "broken 7.\nDataAsset [GameSettings], asset [Settings]");
    EXPECT_EQ(entries[1].context, Asset());
}

TEST_F(LevelledLogTest, AFailingAssertStopsTheCallerAtAnyLevel) {
    engine::SceneObject* owner = Board()->Owner();
    struct Case {
        std::function<void()> call;
        std::string failure;
        // Together with the failure text this shows which overload ran: the forms with a context
        // warn first, the others just throw.
        std::string warning;  // empty: none
        const engine::Object* context;
    };
    // A null context still selects the form that warns, as the last row shows. The row with a
    // number is formatted first, so the exception carries "board 2 missing".
    const std::vector<Case> cases = {
        {[] { Log::Assert(false); }, "", "", nullptr},
        {[] { Log::Assert(false, "no board"); }, "no board", "", nullptr},
        {[] { Log::Assert(false, "board {0} missing", 2); }, "board 2 missing", "", nullptr},
        {[owner] { Log::Assert(false, owner); }, "", "Error from this object !!!", owner},
        {[owner] { Log::Assert(false, "no score", owner); }, "no score", "Error from this object !!! : no score", owner},
        {[] { Log::Assert(false, "no score", nullptr); }, "no score", "Error from this object !!! : no score", nullptr},
    };
    // The strictest level, at which Log::Warning would write nothing; the asserts' own warnings
    // must appear all the same.
    Log::logLevel = Log::LogLevel::ERROR;
    for (const Case& c : cases) {
        // The failure text alone may be empty, so the warning is added to tell the rows apart.
        SCOPED_TRACE(c.failure + "|" + c.warning);
        Logged().Clear();
        try {
            c.call();
            // Reached when the call returns normally, which would otherwise go unnoticed.
            ADD_FAILURE() << "the assert did not fail";
        } catch (const engine::EngineFailure& e) {
            EXPECT_EQ(e.what(), c.failure);
        }
        auto entries = Logged().Entries();
        ASSERT_EQ(entries.size(), c.warning.empty() ? 0u : 1u);
        if (c.warning.empty()) continue;
        EXPECT_EQ(entries[0].level, LogLevel::Warning);
        EXPECT_EQ(entries[0].text, c.warning);
        EXPECT_EQ(entries[0].context, c.context);
    }
}

// Covers the five forms with a true condition: none may throw, and the two with a context must not
// leave their warning either.
TEST_F(LevelledLogTest, AHoldingAssertDoesNothing) {
    EXPECT_NO_THROW({
        Log::Assert(true);
        Log::Assert(true, "m");
        Log::Assert(true, "m {0}", 1);
        Log::Assert(true, Board());
        Log::Assert(true, "m", Board());
    });
    EXPECT_TRUE(Logged().Entries().empty());
}

}  // namespace

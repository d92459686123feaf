/*
 * Checks which lines the debug log members write, and at which level, for three states of the
 * settings asset: switch on, switch off and not packed. PackSettings supplies the asset, and
 * CallEveryMember makes its calls in a fixed order that the table of expected lines follows entry
 * by entry. A new call there needs its line in the table at the same place.
 */
#include "foundation/core/CustomDebug.h"

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/object/PackedResources.h"
#include "engine/object/SceneObject.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/core/GameSettings.h"

namespace {

using engine::LogLevel;

class CustomDebugTest : public engine::EngineTest {
protected:
    // Packs a settings asset with only the debug switch set.
    static void PackSettings(bool debug) {
        // Packing again under the same name has to take the place of the earlier asset, since one
        // test does so to turn the switch off.
        engine::PackedResources::Add(GameSettings::DEFAULT_NAME,
                                     {{"type", "GameSettings"},
                                      {"name", "GameSettings"},
                                      {"fields", {{GameSettings::DEBUG_SETTING, {{"enable", debug}}}}}});
    }

    engine::Object* Context() { return _context.Get(); }

    // Every member once, each with its own text.
    void CallEveryMember() {
        engine::Object* c = Context();
        CustomDebug::Log("log");
        CustomDebug::Log("log with context", c);
        // A text and a number, so that one format covers arguments of two types.
        CustomDebug::LogFormat("log {0} {1}", "format", 1);
        // The context comes before the format, unlike in Log, because whatever follows the format
        // is taken as an argument of it.
        CustomDebug::LogFormat(c, "log {0} with context", "format");
        CustomDebug::LogError("error");
        CustomDebug::LogError("error with context", c);
        CustomDebug::LogErrorFormat("error {0}", "format");
        CustomDebug::LogErrorFormat(c, "error {0} with context", "format");
        CustomDebug::LogException(std::runtime_error("exception"));
        CustomDebug::LogException(std::runtime_error("exception with context"), c);
        CustomDebug::LogWarning("warning");
        CustomDebug::LogWarning("warning with context", c);
        CustomDebug::LogWarningFormat("warning {0}", "format");
        CustomDebug::LogWarningFormat(c, "warning {0} with context", "format");
    }

private:
    // Created while the fixture is constructed, after its EngineTest base and before SetUp runs.
    engine::Ref<engine::SceneObject> _context = engine::SceneObject::Create("Quiz");
};

TEST_F(CustomDebugTest, WithTheSwitchOffNoMemberWritesAnything) {
    PackSettings(false);
    CallEveryMember();
    // Empty at every level, so the switch holds back warnings and exceptions as well as plain
    // lines.
    EXPECT_TRUE(Logged().Entries().empty());
}

TEST_F(CustomDebugTest, WithTheSwitchOnEachMemberWritesAtItsOwnLevel) {
    PackSettings(true);
    CallEveryMember();
    struct Line {
        LogLevel level;
        const char* text;
        bool withContext;
    };
    // Only LogWarning(message) is a warning; the errors and the other warnings are plain lines.
    const Line expected[] = {
        {LogLevel::Info, "log", false},
        {LogLevel::Info, "log with context", true},
        {LogLevel::Info, "log format 1", false},
        {LogLevel::Info, "log format with context", true},
        {LogLevel::Info, "error", false},
        {LogLevel::Info, "error with context", true},
        {LogLevel::Info, "error format", false},
        {LogLevel::Info, "error format with context", true},
        {LogLevel::Exception, "exception", false},
        {LogLevel::Exception, "exception with context", true},
        {LogLevel::Warning, "warning", false},
        {LogLevel::Info, "warning with context", true},
        {LogLevel::Info, "warning format", false},
        {LogLevel::Info, "warning format with context", true},
    };
    auto entries = Logged().Entries();
    // This stops the test on a difference, because the loop uses one index for both lists and
    // would otherwise read past the end of the shorter one.
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Adds the expected text to a failure's message, which tells the calls apart although one
        // loop checks them all.
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(entries[i].level, expected[i].level);
        EXPECT_EQ(entries[i].text, expected[i].text);
        // A line from a member without a context must carry none.
        EXPECT_EQ(entries[i].context, expected[i].withContext ? Context() : nullptr);
    }
}

TEST_F(CustomDebugTest, TheSwitchIsReadAnewAtEveryCall) {
    PackSettings(true);
    CustomDebug::Log("ChooseAnswer_1");
    // The asset changes between two calls in the same test, so a switch remembered from the first
    // call would let the second line through.
    PackSettings(false);
    CustomDebug::Log("ChooseAnswer_2");
    EXPECT_EQ(Logged().Texts(LogLevel::Info), std::vector<std::string>{"ChooseAnswer_1"});
}

TEST_F(CustomDebugTest, WithoutTheAssetNothingIsWrittenAndOneWarningSaysSo) {
    // Fifteen calls with the one below, and each finds no asset. The first warns and sets the
    // flag, and the others stay silent. One entry is right only if the flag is clear when the test
    // begins.
    CallEveryMember();
    CustomDebug::Log("again");
    auto entries = Logged().Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, LogLevel::Warning);
    EXPECT_EQ(entries[0].text, "The GameSettings asset is not packed with the app; CustomDebug writes nothing.");
}

}  // namespace

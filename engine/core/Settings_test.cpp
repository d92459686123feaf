#include "engine/core/Settings.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/testkit/HostileJson.h"

namespace engine {
namespace {

TEST(Settings, PathsTypesAndDefaults) {
    Settings::Replace({{"chat", {{"url", "https://127.0.0.1:8443"}, {"timeout", 20}}}, {"flag", true}});
    EXPECT_EQ(Settings::GetString("chat/url"), "https://127.0.0.1:8443");
    EXPECT_EQ(Settings::GetNumber("chat/timeout"), 20);
    EXPECT_EQ(Settings::GetString("chat/timeout", "x"), "x");  // another type: the default
    EXPECT_TRUE(Settings::GetBool("flag"));
    EXPECT_FALSE(Settings::Has("chat/missing"));
    Settings::Set("footage/base", "https://example.invalid/");
    EXPECT_EQ(Settings::GetString("footage/base"), "https://example.invalid/");
    Settings::Reset();
    EXPECT_FALSE(Settings::Has("flag"));
}

// Settings are copied and printed recursively, so they never nest past the reading limit.
TEST(Settings, ValuesNestedPastTheReadingLimitAreRefused) {
    Log::SetConsoleLevel(Log::Silent());
    LogCapture log;
    nlohmann::json values = {{"flag", true}};
    values["deep"] = HostileJson::DeepValue(100000);
    Settings::Replace(std::move(values));
    EXPECT_FALSE(Settings::Has("flag"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Settings: the values are nested deeper than 256 levels; using none"));

    // The settings object and the two levels of the path come around the value.
    Settings::Set("a/fits", HostileJson::DeepValue(JsonReading::kMaxDepth - 2));
    Settings::Set("a/deeper", HostileJson::DeepValue(JsonReading::kMaxDepth - 1));
    EXPECT_TRUE(Settings::Has("a/fits"));
    EXPECT_FALSE(Settings::Has("a/deeper"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Settings: \"a/deeper\" is not set: the settings would be nested deeper than 256 levels"));
    Settings::Reset();
    Log::SetConsoleLevel(static_cast<int>(LogLevel::Warning));
}

}  // namespace
}  // namespace engine

#include "engine/core/Settings.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine

/*
 * Checks that the base address comes back unchanged, ready for a file name to be appended, and
 * that a missing setting gives an empty address and one warning.
 */
#include "phone/characters/Contants.h"

#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "engine/testkit/EngineTest.h"

namespace {

class ContantsTest : public engine::EngineTest {};

TEST_F(ContantsTest, RootUrlIsTheFootageSetting) {
    engine::Settings::Set("footageBaseUrl", "https://footage.example.invalid/set-brelt-call/");
    EXPECT_EQ(Contants::RootUrl() + "mia_hello.mp4", "https://footage.example.invalid/set-brelt-call/mia_hello.mp4");
    EXPECT_EQ(Logged().Count(engine::LogLevel::Warning), 0);
}

TEST_F(ContantsTest, AMissingSettingIsSaid) {
    // Clears the settings so that the key is truly missing, not set to an empty value.
    engine::Settings::Reset();
    EXPECT_EQ(Contants::RootUrl(), "");
    EXPECT_EQ(Logged().Texts(engine::LogLevel::Warning),
              std::vector<std::string>{"Contants: the setting \"footageBaseUrl\" is not set; clip addresses hold only their file names"});
}

}  // namespace

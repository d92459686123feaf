/*
 * Tests the loading of footage lists with small files written to a test folder, and then with the
 * lists the app ships. Each test calls FootageFolder::Load and judges it by three things: the
 * returned problem count, the logged errors and what the catalogue finds under the root address.
 * The catalogue is reached through static calls, so its entries outlast a test and have to be
 * cleared.
 */
#include "app/FootageFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/FootageCatalog.h"
#include "engine/object/PackedResources.h"
#include "engine/object/World.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneLoading.h"
#include "engine/testkit/EngineTest.h"
#include "engine/testkit/TestFolder.h"
#include "phone/characters/CharacterInfoSO.h"

namespace {

using engine::FootageCatalog;
using engine::LogLevel;

// The .invalid domain is reserved and resolves to no host. The closing slash is needed because
// Load adds none between root and name.
constexpr const char* kRoot = "https://footage.test.invalid/clips/";

class FootageFolderTest : public engine::EngineTest {
protected:
    // Clears the static stores before the base class tears down, so that clips from one test
    // cannot satisfy a lookup in the next, nor the assets the last test loads stay behind for it.
    void TearDown() override {
        FootageCatalog::Clear();
        engine::PackedResources::Clear();
        engine::BuildList::Clear();
        EngineTest::TearDown();
    }
};

// Covers two files at once, a fractional and a whole number of seconds, and a name with a
// sub-folder. Each lookup uses the full address, since that is the catalogue's key.
TEST_F(FootageFolderTest, EveryClipOfEveryFileIsListedUnderTheRootWithItsLengthAndSize) {
    engine::TestFolder folder;
    engine::TestFolder::Write(folder / "a.json", R"({"clips": {"one.mp4": {"seconds": 12.5, "width": 720, "height": 1280},
                                                             "two.mp4": {"seconds": 3, "width": 1080, "height": 1920}}})");
    engine::TestFolder::Write(folder / "b.json", R"({"clips": {"three.mp4": {"seconds": 0.25, "width": 16, "height": 9},
                                                             "Guess/four.mp4": {"seconds": 6, "width": 4, "height": 4}}})");
    // Load picks files by the extension .json. Were this one read, it would fail to parse and the
    // count below would be 1 instead of 0.
    engine::TestFolder::Write(folder / "notes.txt", "not a list");

    EXPECT_EQ(FootageFolder::Load(folder.Path(), kRoot), 0);
    EXPECT_EQ(Logged().Count(LogLevel::Error), 0);
    const auto* one = FootageCatalog::Find(std::string(kRoot) + "one.mp4");
    ASSERT_NE(one, nullptr);
    EXPECT_DOUBLE_EQ(one->duration, 12.5);
    EXPECT_EQ(one->width, 720);
    EXPECT_EQ(one->height, 1280);
    ASSERT_NE(FootageCatalog::Find(std::string(kRoot) + "two.mp4"), nullptr);
    EXPECT_DOUBLE_EQ(FootageCatalog::Find(std::string(kRoot) + "two.mp4")->duration, 3);
    ASSERT_NE(FootageCatalog::Find(std::string(kRoot) + "three.mp4"), nullptr);
    EXPECT_EQ(FootageCatalog::Find(std::string(kRoot) + "three.mp4")->height, 9);
    EXPECT_NE(FootageCatalog::Find(std::string(kRoot) + "Guess/four.mp4"), nullptr);  // a sub-folder of the root
    EXPECT_EQ(FootageCatalog::Find("one.mp4"), nullptr);  // only under the root
}

TEST_F(FootageFolderTest, AMalformedFileIsOneErrorNamingItAndAddsNoneOfItsClips) {
    // A document and a fragment that its error message must contain; the fragment need not be the
    // whole message.
    struct Case {
        const char* text;
        const char* why;
    };
    // The rows follow the order of the checks in ReadClips: the document, its members, the clip's
    // name and shape, then its values. The row with both an array for "clips" and an extra "x"
    // expects the complaint about "clips", which is checked first.
    const Case cases[] = {
        {"{", "is not valid JSON"},
        {"[]", "has no \"clips\" object"},
        {R"({"clip": {}})", "has no \"clips\" object"},
        {R"({"clips": [], "x": 1})", "has no \"clips\" object"},
        {R"({"clips": {}, "extra": 1})", "has the unknown member \"extra\""},
        {R"({"clips": {"ok.mp4": {"seconds": 1, "width": 1, "height": 1}, "bad.mp4": 5}})",
         "describes the clip \"bad.mp4\" by no object"},
        {R"({"clips": {"ok.mp4": {"seconds": 1, "width": 1, "height": 1}, "bad.mp4": {"width": 1, "height": 1}}})",
         "gives the clip \"bad.mp4\" no length in seconds above 0"},
        {R"({"clips": {"bad.mp4": {"seconds": "12", "width": 1, "height": 1}}})", "no length in seconds above 0"},
        {R"({"clips": {"bad.mp4": {"seconds": 0, "width": 1, "height": 1}}})", "no length in seconds above 0"},
        {R"({"clips": {"bad.mp4": {"seconds": -2, "width": 1, "height": 1}}})", "no length in seconds above 0"},
        {R"({"clips": {"bad.mp4": {"seconds": 1, "height": 1}}})", "no width in whole pixels above 0"},
        {R"({"clips": {"bad.mp4": {"seconds": 1, "width": 7.5, "height": 1}}})", "no width in whole pixels above 0"},
        {R"({"clips": {"bad.mp4": {"seconds": 1, "width": 1, "height": 0}}})", "no height in whole pixels above 0"},
        {R"({"clips": {"bad.mp4": {"seconds": 1, "width": 1, "height": 99999999999}}})", "no height in whole pixels above 0"},
        {R"({"clips": {"bad.mp4": {"seconds": 1, "width": 1, "height": 1, "fps": 30}}})",
         "gives the clip \"bad.mp4\" the unknown member \"fps\""},
        {R"({"clips": {"../up.mp4": {"seconds": 1, "width": 1, "height": 1}}})", "which is no file name"},
        {R"({"clips": {"": {"seconds": 1, "width": 1, "height": 1}}})", "which is no file name"},
        {R"({"clips": {"/abs.mp4": {"seconds": 1, "width": 1, "height": 1}}})", "which is no file name"},
        {R"({"clips": {"Guess//x.mp4": {"seconds": 1, "width": 1, "height": 1}}})", "which is no file name"},
        {R"({"clips": {"Guess/./x.mp4": {"seconds": 1, "width": 1, "height": 1}}})", "which is no file name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Log and catalogue are emptied for each row, otherwise the single error expected below
        // would add up and fine.mp4 could be found from the row before.
        Logged().Clear();
        FootageCatalog::Clear();
        engine::TestFolder folder;
        engine::TestFolder::Write(folder / "broken.json", c.text);
        // "broken.json" sorts before "fine.json", so the good file is read after the failure.
        // Finding its clip shows that Load carried on.
        engine::TestFolder::Write(folder / "fine.json", R"({"clips": {"fine.mp4": {"seconds": 2, "width": 4, "height": 8}}})");

        // The answer counts files, not clips or faults, so one bad file gives 1 whatever is wrong
        // in it.
        EXPECT_EQ(FootageFolder::Load(folder.Path(), kRoot), 1);
        const auto errors = Logged().Texts(LogLevel::Error);
        // An ASSERT rather than an EXPECT, because the lines below index errors[0], which must
        // exist.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find((folder / "broken.json").string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.why), std::string::npos) << errors[0];
        EXPECT_EQ(FootageCatalog::Find(std::string(kRoot) + "ok.mp4"), nullptr);
        EXPECT_NE(FootageCatalog::Find(std::string(kRoot) + "fine.mp4"), nullptr);  // the other file loads
    }
}

TEST_F(FootageFolderTest, AFolderThatIsNotThereHoldsNoClips) {
    engine::TestFolder folder;
    // Load asks is_directory with an error code, so a missing path answers 0 without throwing or
    // logging.
    EXPECT_EQ(FootageFolder::Load(folder / "missing", kRoot), 0);
    EXPECT_EQ(Logged().Count(LogLevel::Error), 0);
}

// Every clip a character can be called with plays for a length of its own, not the default.
TEST_F(FootageFolderTest, TheShippedListsLoadAndNameEveryClipOfTheCharacters) {
    const std::string assets = std::string(RINGLET_SOURCE_DIR) + "/assets";
    // The character assets have to be in the world before the loop below can walk them, so the
    // documents load ahead of the footage lists.
    ASSERT_EQ(engine::AssetFolder::Load(assets), 0);
    // The lists hold names relative to the root, so the test's own root serves as well as the
    // app's, provided the lookups below use the same one.
    ASSERT_EQ(FootageFolder::Load(assets + "/footage", kRoot), 0);
    int characters = 0;
    for (auto* asset : engine::World::Get().Assets()) {
        // The world holds assets of several types; the cast gives null for those that are not
        // characters, and they are skipped.
        auto* character = dynamic_cast<CharacterInfoSO*>(asset);
        if (!character) continue;
        ++characters;
        // Without this check a character with no links would pass, because the loop over its clips
        // would run zero times.
        EXPECT_FALSE(character->VideoLinks().empty()) << character->Name();
        for (const auto& clip : character->VideoLinks())
            EXPECT_NE(FootageCatalog::Find(kRoot + clip), nullptr) << character->Name() << ": " << clip;
    }
    // A lower bound keeps the test from passing on an empty world, while more characters can be
    // added without changing it.
    EXPECT_GE(characters, 16);
}

}  // namespace

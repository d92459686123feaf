/*
 * Loads small folders written to disk and checks the problem count, the logged errors and what
 * ended up in the resource store and the build list. One test covers documents nested too deep,
 * the other the footage folder.
 */
#include "engine/scene/AssetFolder.h"

#include <gtest/gtest.h>

#include "engine/object/PackedResources.h"
#include "engine/scene/SceneLoading.h"
#include "engine/testkit/EngineTest.h"
#include "engine/testkit/HostileJson.h"
#include "engine/testkit/TestFolder.h"

namespace engine {
namespace {

class AssetFolderTest : public EngineTest {
protected:
    // Both stores are static and outlive the test, so without clearing them one test's documents
    // would be found by the next.
    void TearDown() override {
        PackedResources::Clear();
        BuildList::Clear();
        EngineTest::TearDown();
    }
};

// A document nested past the reading limit is one error naming it, like a broken one; the rest of
// the folder loads.
TEST_F(AssetFolderTest, ADocumentNestedTooDeepIsAnErrorNamingItAndIsSkipped) {
    TestFolder folder;
    std::filesystem::create_directories(folder / "resources");
    std::filesystem::create_directories(folder / "scenes");
    TestFolder::Write(folder / "build.json", R"({"scenes": ["Main"]})");
    TestFolder::Write(folder / "scenes/Main.json", R"({"objects": [{"name": "Only"}]})");
    // Far past the limit, and in resources, so the failure must also keep the name out of
    // PackedResources.
    TestFolder::Write(folder / "resources/Deep.json", HostileJson::UnderText(HostileJson::NestedArrays(100000)));
    TestFolder::Write(folder / "resources/Fine.json", R"({"objects": [{"name": "Fine"}]})");
    // The outer array adds one level to kMaxDepth nested objects, so this file is only just too
    // deep. It lies outside the special folders and so takes the configuration asset path.
    TestFolder::Write(folder / "settings.json", "[" + HostileJson::NestedObjects(JsonReading::kMaxDepth) + "]");

    // One problem for Deep.json and one for settings.json; Main is registered without any.
    EXPECT_EQ(AssetFolder::Load(folder.Path()), 2);
    const auto why = " is nested deeper than 256 levels";
    // The errors come in sorted path order, so resources precedes settings.json.
    EXPECT_EQ(Logged().Texts(LogLevel::Error),
              (std::vector<std::string>{(folder / "resources/Deep.json").string() + why,
                                        (folder / "settings.json").string() + why}));
    EXPECT_EQ(PackedResources::Load("Deep"), nullptr);
    EXPECT_NE(PackedResources::Load("Fine"), nullptr);
    EXPECT_NE(BuildList::Find("Main"), nullptr);
}


// The footage catalogue is no document: neither an asset nor an error, even when it is broken.
TEST_F(AssetFolderTest, TheFootageFolderIsLeftAlone) {
    TestFolder folder;
    std::filesystem::create_directories(folder / "scenes");
    std::filesystem::create_directories(folder / "footage");
    TestFolder::Write(folder / "build.json", R"({"scenes": ["Main"]})");
    TestFolder::Write(folder / "scenes/Main.json", R"({"objects": [{"name": "Only"}]})");
    TestFolder::Write(folder / "footage/clips.json", R"({"clips": {"a.mp4": {"seconds": 3, "width": 2, "height": 4}}})");
    // Unfinished JSON would count as a problem if it were read, so the 0 below shows the folder is
    // skipped before parsing.
    TestFolder::Write(folder / "footage/broken.json", "{");

    EXPECT_EQ(AssetFolder::Load(folder.Path()), 0);
    EXPECT_EQ(Logged().Count(LogLevel::Error), 0);
    EXPECT_NE(BuildList::Find("Main"), nullptr);
}

}  // namespace
}  // namespace engine

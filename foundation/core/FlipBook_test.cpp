#include "foundation/core/FlipBook.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/object/Find.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/core/FrameByFrameImage.h"
#include "foundation/core/FrameByFrameSprite.h"
#include "foundation/core/testkit/SceneDocument.h"

namespace {

using nlohmann::json;

// Both frame-by-frame players, each over its own kind of drawer.
struct OnImage {
    using Player = FrameByFrameImage;
    using Drawer = engine::ui::Image;
    static constexpr const char* kPlayer = "FrameByFrameImage";
    static constexpr const char* kDrawer = "engine.ui.Image";
    static constexpr bool kRect = true;
};
struct OnSprite {
    using Player = FrameByFrameSprite;
    using Drawer = engine::SpriteDrawer;
    static constexpr const char* kPlayer = "FrameByFrameSprite";
    static constexpr const char* kDrawer = "engine.SpriteDrawer";
    static constexpr bool kRect = false;
};

// Steps of 1/32 s and frames of 1/8 s: four physics steps to a frame, with no rounding on the way.
constexpr double kStep = 0.03125;

template <class Kind>
class FlipBookTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Time::SetFixedStep(static_cast<float>(kStep));
        engine::Documents::LoadAssets({{"S0", {{"type", "engine.ui.Sprite"}, {"name", "S0"}}},
                                       {"S1", {{"type", "engine.ui.Sprite"}, {"name", "S1"}}},
                                       {"S2", {{"type", "engine.ui.Sprite"}, {"name", "S2"}}}});
    }
    void Build(json sprites) {
        scenedoc::Load(json::array(
            {{{"name", "Book"},
              {"rect", Kind::kRect},
              {"components", json::array({{{"type", Kind::kDrawer}},
                                          {{"type", Kind::kPlayer},
                                           {"fields", {{"m_timeWait", 0.125}, {"m_sprites", sprites}}}}})}}}));
        drawer = engine::FindFirst<typename Kind::Drawer>();
        Frame(kStep);  // the frame the player starts in takes no physics step of its own
    }
    // What the drawer shows after each of `steps` physics steps.
    std::vector<std::string> Shown(int steps) {
        std::vector<std::string> out;
        for (int i = 0; i < steps; ++i) {
            Frame(kStep);
            out.push_back(drawer->GetSprite() ? drawer->GetSprite()->GetName() : "-");
        }
        return out;
    }
    typename Kind::Drawer* drawer = nullptr;
};

using Kinds = ::testing::Types<OnImage, OnSprite>;
TYPED_TEST_SUITE(FlipBookTest, Kinds);

TYPED_TEST(FlipBookTest, StartsAtTheSecondSpriteAndWrapsToTheFirstAfterTheLast) {
    this->Build(json::array({scenedoc::AssetNamed("S0"), scenedoc::AssetNamed("S1"), scenedoc::AssetNamed("S2")}));
    const std::vector<std::string> expected = {"S1", "S1", "S1", "S1", "S2", "S2", "S2", "S2",
                                               "S0", "S0", "S0", "S0", "S1"};
    EXPECT_EQ(this->Shown(13), expected);
}

TYPED_TEST(FlipBookTest, StandsStillWhileItsObjectIsInactive) {
    this->Build(json::array({scenedoc::AssetNamed("S0"), scenedoc::AssetNamed("S1")}));
    this->Shown(1);
    this->drawer->Owner()->SetActive(false);
    this->Run(0.875, kStep);  // seven frames' worth: running on, it would stand at S0 now
    this->drawer->Owner()->SetActive(true);
    const std::vector<std::string> shown = this->Shown(5);
    // It goes on from the first frame's time left; the step of the reactivating frame may come a
    // frame late.
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 3), std::vector<std::string>(3, "S1"));
    EXPECT_EQ(shown.back(), "S0");
}

TYPED_TEST(FlipBookTest, AnEmptyListWarnsOnceAndShowsNothing) {
    this->Build(json::array());
    EXPECT_EQ(this->Shown(20), std::vector<std::string>(20, "-"));
    const std::string warning = std::string(TypeParam::kPlayer) + ": there are no sprites to play";
    EXPECT_EQ(this->Logged().Texts(engine::LogLevel::Warning), std::vector<std::string>{warning});
}

TEST(FlipBookAdvanceTest, AnIndexOutOfRangeStartsOverAtTheFirstFrame) {
    for (int index : {-7, 3, 40}) {
        float time = 0;
        EXPECT_TRUE(FlipBook::Advance(index, time, 0.5f, 3, 0.02f));
        EXPECT_EQ(index, 0);
        EXPECT_FLOAT_EQ(time, 0.5f);
    }
}

}  // namespace

#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/testkit/EngineTest.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UITestScene.h"

namespace engine::ui {
namespace {

using namespace testing;

class UiGraphicTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
        image = MakeImage(canvas->transform(), "Background", {0, 0, 100, 100});
    }
    float Alpha() const { return image->canvasRenderer().GetAlpha(); }
    Canvas* canvas = nullptr;
    Image* image = nullptr;
};

TEST_F(UiGraphicTest, CrossFadeRunsOnGameTime) {
    image->canvasRenderer().SetAlpha(0);
    image->CrossFadeAlpha(1, 0.4f, false);
    Run(0.2f, 0.05f);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-4);
    Time::timeScale(0);
    Run(1, 0.05f);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-4);
    Time::timeScale(1);
    Run(0.25f, 0.05f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_FALSE(image->isCrossFading());
}

TEST_F(UiGraphicTest, UnscaledCrossFadeRunsWhileTimeStands) {
    Time::timeScale(0);
    image->CrossFadeAlpha(0, 0.2f, true);
    Run(0.1f, 0.05f);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-4);
    Run(0.1f, 0.05f);
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(UiGraphicTest, InactiveObjectsTakeTheEndValueAndDeactivationStopsAFade) {
    image->gameObject()->SetActive(false);
    image->CrossFadeAlpha(0.3f, 1, false);
    EXPECT_FLOAT_EQ(Alpha(), 0.3f);
    image->gameObject()->SetActive(true);
    image->CrossFadeAlpha(1, 0.4f, false);
    Run(0.1f, 0.05f);
    image->gameObject()->SetActive(false);
    Run(1, 0.05f);
    image->gameObject()->SetActive(true);
    Run(1, 0.05f);
    EXPECT_NEAR(Alpha(), 0.3f + 0.7f * 0.25f, 1e-4);
}

TEST_F(UiGraphicTest, RunTimeSpriteOfAOnePixelTextureLivesWithTheImage) {
    std::weak_ptr<Texture2D> watch;
    {
        auto texture = Texture2D::Create(1, 1);
        texture->SetPixel(0, 0, {0.04f, 0.04f, 0.04f, 0.6f});
        texture->Apply();
        watch = texture;
        image->sprite(Sprite::Create(texture, {0, 0, 1, 1}, {0.5f, 0.5f}, 1));
        image->material()->mainTexture(texture.get());
    }
    ASSERT_FALSE(watch.expired());
    ASSERT_NE(image->sprite(), nullptr);
    EXPECT_EQ(image->sprite()->pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(image->sprite()->pixelsPerUnit(), 1);
    EXPECT_EQ(image->mainTexture(), watch.lock().get());
    EXPECT_EQ(image->material()->mainTexture(), watch.lock().get());
    EXPECT_EQ(watch.lock()->GetPixel(0, 0), (Color{0.04f, 0.04f, 0.04f, 0.6f}));
    EXPECT_EQ(watch.lock()->GetPixel(3, 0), Color::Clear());
    image->sprite(static_cast<Sprite*>(nullptr));
    EXPECT_TRUE(watch.expired());
}

TEST_F(UiGraphicTest, FillAmountIsClamped) {
    image->type(ImageType::Filled);
    image->fillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    image->fillAmount(-1);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0);
}

}  // namespace
}  // namespace engine::ui

/*
 * Checks fades on game time and real time, how long a run-time texture lives, and the limits of
 * the fill amount. The fixture gives each test one image on one canvas; the fade tests run the
 * clock in steps of 0.05 seconds and read the renderer's alpha, not the image's colour.
 */
#include "engine/ui/Graphic.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/testkit/EngineTest.h"
#include "engine/testkit/UITestScene.h"
#include "engine/ui/PixelTexture.h"

namespace engine::ui {
namespace {

using namespace testing;

class UiGraphicTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas();
        image = MakeImage(canvas->GetTransform(), "Background", {0, 0, 100, 100});
    }
    float Alpha() const { return image->GetDrawState().GetAlpha(); }
    Canvas* canvas = nullptr;
    Image* image = nullptr;
};

TEST_F(UiGraphicTest, CrossFadeRunsOnGameTime) {
    image->GetDrawState().SetAlpha(0);
    image->FadeAlphaTo(1, 0.4f, false);
    Run(0.2f, 0.05f);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-4);
    // At scale 0 a whole second of frames adds nothing to the fade, which stays halfway, at 0.2 of
    // 0.4 seconds.
    Time::SetScale(0);
    Run(1, 0.05f);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-4);
    Time::SetScale(1);
    // Only 0.2 seconds are left, so the extra step checks that the alpha stops at 1.
    Run(0.25f, 0.05f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_FALSE(image->IsCrossFading());
}

TEST_F(UiGraphicTest, UnscaledCrossFadeRunsWhileTimeStands) {
    Time::SetScale(0);
    image->FadeAlphaTo(0, 0.2f, true);
    Run(0.1f, 0.05f);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-4);
    Run(0.1f, 0.05f);
    EXPECT_FLOAT_EQ(Alpha(), 0);
}

TEST_F(UiGraphicTest, InactiveObjectsTakeTheEndValueAndDeactivationStopsAFade) {
    image->Owner()->SetActive(false);
    image->FadeAlphaTo(0.3f, 1, false);
    EXPECT_FLOAT_EQ(Alpha(), 0.3f);
    image->Owner()->SetActive(true);
    image->FadeAlphaTo(1, 0.4f, false);
    Run(0.1f, 0.05f);
    image->Owner()->SetActive(false);
    Run(1, 0.05f);
    image->Owner()->SetActive(true);
    Run(1, 0.05f);
    // The fade ran 0.1 of 0.4 seconds, a quarter of the way from 0.3 to 1, giving 0.475.
    // Deactivation ended it, so the second after reactivation must not move it on.
    EXPECT_NEAR(Alpha(), 0.3f + 0.7f * 0.25f, 1e-4);
}

TEST_F(UiGraphicTest, RunTimeSpriteOfAOnePixelTextureLivesWithTheImage) {
    // A weak pointer lets the test watch the texture without keeping it alive.
    std::weak_ptr<PixelTexture> watch;
    {
        auto texture = PixelTexture::Create(1, 1);
        texture->SetPixel(0, 0, {0.04f, 0.04f, 0.04f, 0.6f});
        texture->Apply();
        watch = texture;
        image->SetSprite(Sprite::Create(texture, {0, 0, 1, 1}, {0.5f, 0.5f}, 1));
        image->GetMaterial()->SetMainTexture(texture.get());
    }
    // The local owner went with the block, so the sprite held by the image must be keeping the
    // texture alive.
    ASSERT_FALSE(watch.expired());
    ASSERT_NE(image->GetSprite(), nullptr);
    EXPECT_EQ(image->GetSprite()->Pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(image->GetSprite()->PixelsPerUnit(), 1);
    EXPECT_EQ(image->MainTexture(), watch.lock().get());
    EXPECT_EQ(image->GetMaterial()->MainTexture(), watch.lock().get());
    EXPECT_EQ(watch.lock()->GetPixel(0, 0), (Color{0.04f, 0.04f, 0.04f, 0.6f}));
    EXPECT_EQ(watch.lock()->GetPixel(3, 0), Color::Clear());
    image->SetSprite(static_cast<Sprite*>(nullptr));
    // The material was given this texture too, but that must not keep it alive once the sprite is
    // gone.
    EXPECT_TRUE(watch.expired());
}

TEST_F(UiGraphicTest, FillAmountIsClamped) {
    image->SetMode(ImageMode::Filled);
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1);
    image->SetFillAmount(-1);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0);
}

}  // namespace
}  // namespace engine::ui

/*
 * Checks both kinds of scene change against three tiny scenes that only create a root object named
 * after themselves. The fixture starts from Start. The overlay tests find the canvas by name and
 * read the overlay's alpha as time passes, while the held-load tests watch the returned task and a
 * list filled by the callbacks. The times given to Run and Frame are chosen to fit the durations
 * requested, so change them together.
 */
#include "foundation/scenes/MyLibTransition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Find.h"
#include "engine/object/World.h"
#include "engine/scene/SceneLoading.h"
#include "engine/testkit/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PixelTexture.h"

namespace {

using engine::SceneObject;

class TransitionTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::BuildList::Clear();
        for (const char* name : {"Start", "Level", "Other"})
            engine::BuildList::Add(name, [name](engine::Scene&) { SceneObject::Create(std::string(name) + "Root"); });
        engine::SceneLoading::LoadScene("Start");
        ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Start"; }));
    }
    void TearDown() override {
        engine::BuildList::Clear();
        EngineTest::TearDown();
    }
    static std::string ActiveScene() { return engine::World::Get().ActiveScene()->GetName(); }
    // Child 0 is the overlay because RunFade moves it first and LoadLevel moves the transition's
    // own object last.
    static engine::ui::Image* Overlay(SceneObject* canvas) {
        return canvas->GetTransform()->GetChild(0)->Owner()->GetComponent<engine::ui::Image>();
    }
    static float Alpha(engine::ui::Image* image) { return image->GetColor().a; }
};

TEST_F(TransitionTest, AColourOverlayFadesInLoadsTheLevelBehindItAndFadesOut) {
    const engine::Color pink(0.9f, 0.6f, 0.7f, 1);
    MyLib::Transition::LoadLevel("Level", 1, pink);
    // No frame has run yet: the routine goes up to its first wait inside LoadLevel, so canvas and
    // overlay already exist.
    SceneObject* canvas = SceneObject::Find("TransitionCanvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetComponent<engine::ui::Canvas>()->SortingOrder(), 1000);
    EXPECT_EQ(canvas->GetComponent<engine::ui::Canvas>()->GetMode(), engine::ui::CanvasMode::ScreenOverlay);
    // The overlay lies first, the transition's own object last.
    engine::ui::Image* overlay = Overlay(canvas);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(canvas->GetTransform()->GetChild(1)->Owner()->GetName(), "Transition");
    auto* texture = dynamic_cast<engine::ui::PixelTexture*>(overlay->GetSprite()->GetTexture());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetPixel(0, 0), pink);
    EXPECT_EQ(overlay->Anchored()->Size(), canvas->GetComponent<engine::ui::Canvas>()->Anchored()->GetRect().Size());

    // A duration of 1 gives two fades of 0.5 s, so after 0.25 s the alpha is about half.
    Run(0.25);
    EXPECT_NEAR(Alpha(overlay), 0.5f, 0.05f);
    EXPECT_EQ(ActiveScene(), "Start");
    Run(0.25);
    EXPECT_GT(Alpha(overlay), 0.9f);  // full about now, the load asked for behind it
    ASSERT_TRUE(RunUntil([] { return ActiveScene() == "Level"; }));
    EXPECT_EQ(SceneObject::Find("StartRoot"), nullptr);  // every open scene was replaced
    // The fade out starts right after the load is asked for and does not wait for it, so by now it
    // has begun but is not yet half done.
    EXPECT_LT(Alpha(overlay), 1.0f);
    EXPECT_GT(Alpha(overlay), 0.5f);
    Run(0.5);
    EXPECT_EQ(SceneObject::Find("TransitionCanvas"), nullptr);
    EXPECT_TRUE(Logged().ContainsSubstring(engine::LogLevel::Info, "Transition to Level took "));
}

TEST_F(TransitionTest, WithoutADurationTheOverlayIsFullAtOnceAndGoneAfterTheNextFrameEnd) {
    MyLib::Transition::LoadLevel("Level", 0, engine::Color::Black());
    SceneObject* canvas = SceneObject::Find("TransitionCanvas");
    ASSERT_NE(canvas, nullptr);
    engine::ui::Image* overlay = Overlay(canvas);
    EXPECT_EQ(Alpha(overlay), 1.0f);

    Frame();  // its end: the load is asked for and the overlay cleared
    EXPECT_EQ(Alpha(overlay), 0.0f);
    EXPECT_NE(SceneObject::Find("TransitionCanvas"), nullptr);
    Frame();  // after this frame's end the canvas goes
    EXPECT_EQ(SceneObject::Find("TransitionCanvas"), nullptr);
    // The fade never waits for the load, so the canvas may go before the new scene is active.
    EXPECT_TRUE(RunUntil([] { return ActiveScene() == "Level"; }));
}

TEST_F(TransitionTest, OverlappingTransitionsEachRemoveOnlyTheirOwnCanvas) {
    MyLib::Transition::LoadLevel("Level", 0.2f, engine::Color::Black());
    Run(0.1);
    MyLib::Transition::LoadLevel("Other", 1, engine::Color::Black());
    // Now 0.4 s have passed for the first transition, which needs 0.2 s, and 0.3 s for the second,
    // which is still in its 0.5 s fade in.
    Run(0.3);
    // The first is over; the second's overlay still fades on.
    const auto canvases = engine::FindAll<engine::ui::Canvas>();
    ASSERT_EQ(canvases.size(), 1u);
    EXPECT_GT(Alpha(Overlay(canvases.front()->Owner())), 0.0f);
    Run(1);
    EXPECT_EQ(ActiveScene(), "Other");
    EXPECT_TRUE(engine::FindAll<engine::ui::Canvas>().empty());
}

TEST_F(TransitionTest, AHeldLoadWithoutTheLoadingShowCallsNeitherCallbackAndActivatesAfterTheFirstWait) {
    engine::SceneLoading::SetLoadFrames(1);
    std::vector<std::string> calls;
    auto task = MyLib::Transition::LoadLevel("Level", 5, false, [&] { calls.push_back("in"); },
                                             [&] { calls.push_back("out"); });
    // Far less than the duration of 5, so the task can only be complete if that duration was
    // ignored.
    Run(0.1);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(ActiveScene(), "Level");
    EXPECT_TRUE(calls.empty());
}

TEST_F(TransitionTest, AHeldLoadWaitsTheWholeMillisecondsOfItsDurationBetweenItsCallbacks) {
    engine::SceneLoading::SetLoadFrames(1);
    std::vector<std::string> calls;
    auto task = MyLib::Transition::LoadLevel("Level", 0.5009f, true, [&] { calls.push_back("in"); },
                                             [&] { calls.push_back("out " + ActiveScene()); });
    EXPECT_TRUE(calls.empty());
    // Just over the first wait of 10 ms, after which fadeIn is called.
    Frame(0.011);
    EXPECT_EQ(calls, (std::vector<std::string>{"in"}));
    // 500 ms, not 500.9: the activation is allowed once 0.5 s have passed.
    Frame(0.4995);
    EXPECT_EQ(ActiveScene(), "Start");
    // 0.4995 + 0.0006 = 0.5001 s, past the truncated 0.5 s but short of 0.5009 s, so a wait that
    // kept the fraction would fail here.
    Frame(0.0006);
    EXPECT_EQ(ActiveScene(), "Level");
    // The task may see that the scene is in only at its next 10 ms poll, and a frame of 11 ms
    // covers one.
    Frame(0.011);
    Frame(0.011);
    EXPECT_EQ(calls, (std::vector<std::string>{"in", "out Level"}));
    EXPECT_TRUE(task.IsCompleted());
}

}  // namespace

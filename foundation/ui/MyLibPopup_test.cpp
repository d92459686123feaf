/*
 * Tests a single pop-up from creation to closing, along with its backdrop, in a scene loaded from
 * JSON. A recorder is wired to the show and hide events, and the audio fixture lists the sounds
 * played. Timed checks advance the engine by set amounts and look at the state just before or
 * after a delay or fade should end.
 */
#include "foundation/ui/MyLibPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/HitTester.h"
#include "engine/ui/Image.h"
#include "engine/ui/PixelTexture.h"
#include "foundation/audio/testkit/InHouseAudioTest.h"

namespace {

using nlohmann::json;

class PopupRecorder : public engine::Script {
    RINGLET_TYPE(PopupRecorder, engine::Script)
public:
    std::vector<std::string> calls;
    void Showed() { calls.push_back("show"); }
    void Hidden() { calls.push_back("hide"); }
};
// Registration under these names is what lets the scene's wired calls find the two methods.
RINGLET_DEFINE_TYPE(PopupRecorder, "MyLibPopupTest.Recorder") {
    type.Method("Showed", &PopupRecorder::Showed).Method("Hidden", &PopupRecorder::Hidden);
}

// A canvas with a panel and a pop-up (placed off its anchor, scaled 0.8) with a close button.
const char* kScene = R"({"objects": [
  {"name": "Recorder", "components": [{"type": "MyLibPopupTest.Recorder", "id": 1}]},
  {"name": "Canvas", "rect": true, "components": [{"type": "engine.ui.Canvas"}], "children": [
    {"name": "Panel", "rect": true},
    {"name": "Popup", "rect": true,
     "transform": {"anchorOffset": [30, 40, 0], "size": [200, 100], "localScale": [0.8, 0.8, 1]},
     "components": [{"type": "engine.ui.CanvasGroup", "id": 2},
       {"type": "MyLib.Popup", "fields": {"_canvasGroup": {"ref": 2}, "_closeButton": {"ref": 4}, "DestroyTime": 0.5,
          "_onShow": {"wiredCalls": [{"target": {"ref": 1}, "methodName": "Showed"}]},
          "_onHide": {"wiredCalls": [{"target": {"ref": 1}, "methodName": "Hidden"}]}}}],
     "children": [{"name": "Close", "rect": true, "components": [{"type": "engine.ui.Image"}, {"type": "engine.ui.Button", "id": 4}]}]}]}
]})";

class PopupTest : public InHouseAudioTest {
protected:
    void SetUp() override {
        InHouseAudioTest::SetUp();
        engine::Documents::LoadScene(json::parse(kScene), *engine::World::Get().ActiveScene(), "popup");
        // Any message logged while loading stops the setup here and prints its text, before the
        // lookups below rely on the loaded objects.
        ASSERT_TRUE(Logged().Entries().empty()) << Logged().Entries().front().text;
        popup = engine::SceneObject::Find("Popup")->GetComponent<MyLib::Popup>();
        recorder = engine::SceneObject::Find("Recorder")->GetComponent<PopupRecorder>();
    }
    engine::AnchoredTransform* Rect() const { return dynamic_cast<engine::AnchoredTransform*>(popup->GetTransform()); }
    MyLib::Popup* popup = nullptr;
    PopupRecorder* recorder = nullptr;
};

TEST_F(PopupTest, OpeningRaisesTheShowEventAndPutsBackTheScaleAndPlaceTakenAtCreation) {
    auto* group = popup->GetComponent<engine::ui::CanvasGroup>();
    // Nothing has opened the pop-up yet, so this zero comes from its creation.
    EXPECT_EQ(group->GetAlpha(), 0);
    // Scale and alpha are both moved away from what Open should leave, so the checks below cannot
    // pass on untouched values.
    popup->GetTransform()->SetLocalScale({0, 0, 0});
    group->SetAlpha(1);
    popup->Open();
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"show"}));
    EXPECT_EQ(group->GetAlpha(), 0);  // what the show event does makes it visible
    EXPECT_EQ(popup->GetTransform()->LocalScale(), engine::Vector3(0.8f, 0.8f, 1));
    // The anchored position becomes the corner of the rectangle taken at creation.
    EXPECT_EQ(Rect()->AnchorOffset(), engine::Vector2(-100, -50));
}

TEST_F(PopupTest, ClosingRunsItsCallbacksOnceAndSwitchesItOffAfterItsDelay) {
    int closed = 0;
    popup->OnClose += [&] { ++closed; };
    popup->Close();
    // The callbacks run within the call to Close, with no time passing; only the switching off
    // waits.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"hide"}));
    // 0.45 seconds is still short of the 0.5 second delay, and the further 0.1 takes it to 0.55,
    // past the end.
    Run(0.45);
    EXPECT_TRUE(popup->Owner()->IsActiveSelf());
    Run(0.1);
    EXPECT_FALSE(popup->Owner()->IsActiveSelf());
    EXPECT_FALSE(popup->IsDestroyed());

    popup->Owner()->SetActive(true);
    popup->Close();  // the callbacks were used up
    EXPECT_EQ(closed, 1);
}

TEST_F(PopupTest, ACallbackThatOpensAgainKeepsWhatItAdds) {
    int reopened = 0;
    // The outer callback adds the inner one while the first closing is running. Close has emptied
    // the list by then, so the inner one stays for the second closing and runs once; clearing
    // afterwards would have lost it and left the count at 0.
    popup->OnClose += [&] { popup->OnClose += [&] { ++reopened; }; };
    popup->Close();
    Run(0.6);
    popup->Owner()->SetActive(true);
    popup->Close();
    EXPECT_EQ(reopened, 1);
}

TEST_F(PopupTest, TheCloseButtonClicksAndCloses) {
    engine::SceneObject::Find("Close")->GetComponent<engine::ui::Button>()->Press();
    // The click sound comes from the button's listener, not from Close itself, so it takes a press
    // to hear it.
    EXPECT_EQ(Played().size(), 1u);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"hide"}));
    Run(0.6);
    EXPECT_FALSE(popup->Owner()->IsActiveSelf());
}

TEST_F(PopupTest, TheBackgroundLiesJustBehindThePopupOnTheCanvasAndFadesInAndOut) {
    auto* canvasRect = dynamic_cast<engine::AnchoredTransform*>(engine::SceneObject::Find("Canvas")->GetTransform());
    popup->AddBackground();
    engine::SceneObject* background = popup->Background();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->GetName(), "PopupBackground");
    EXPECT_EQ(background->GetTransform()->Parent(), canvasRect);
    // Panel is at 0 and the pop-up was at 1. The backdrop takes 1 and moves the pop-up to 2,
    // leaving the panel behind both.
    EXPECT_EQ(background->GetTransform()->ChildIndex(), 1);
    EXPECT_EQ(popup->GetTransform()->ChildIndex(), 2);
    auto* bgRect = dynamic_cast<engine::AnchoredTransform*>(background->GetTransform());
    EXPECT_EQ(bgRect->Size(), canvasRect->GetRect().Size());
    EXPECT_NE(background->GetComponent<engine::ui::HitTester>(), nullptr);

    auto* image = background->GetComponent<engine::ui::Image>();
    auto* texture = dynamic_cast<engine::ui::PixelTexture*>(image->GetMaterial()->MainTexture());
    ASSERT_NE(texture, nullptr);
    // The colour, with its own alpha, is held in the texture, while the fade changes the separate
    // draw alpha checked below.
    EXPECT_EQ(texture->GetPixel(0, 0), popup->BackgroundColor);
    EXPECT_EQ(image->GetSprite()->GetTexture(), texture);
    EXPECT_EQ(image->GetDrawState().GetAlpha(), 0);
    Run(0.2);
    // Half of the 0.4 second fade has passed, so the alpha is about 0.5; the tolerance accepts
    // roughly 0.44 to 0.56.
    EXPECT_NEAR(image->GetDrawState().GetAlpha(), 0.5f, 0.06f);
    Run(0.25);
    EXPECT_EQ(image->GetDrawState().GetAlpha(), 1);

    popup->RemoveBackground();
    // Fading out takes 0.2 seconds, half as long as fading in, so 0.25 is enough.
    Run(0.25);
    EXPECT_EQ(image->GetDrawState().GetAlpha(), 0);
    EXPECT_TRUE(background->IsActiveSelf());  // it stays where it is
}

TEST_F(PopupTest, WithoutACanvasObjectNoBackgroundIsMade) {
    // Renaming is enough to hide the canvas from AddBackground, which looks it up by name.
    engine::SceneObject::Find("Canvas")->SetName("Screen");
    popup->AddBackground();
    EXPECT_EQ(popup->Background(), nullptr);
    // The one child is the close button. A backdrop is first made under the pop-up, so a leftover
    // would show up here as a second child.
    EXPECT_EQ(popup->GetTransform()->ChildCount(), 1);
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning, "No scene object named Canvas to put the pop-up's background on"));
}

}  // namespace

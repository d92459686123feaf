/*
 * Puts a watch on a transcript that can be read back, changes the save store or a banner, runs
 * frames and checks the lines that come out. The watch reports from its constructor and at frame
 * ends, so the tests set the state, run at least one frame and only then look.
 */
#include "app/HostWatch.h"

#include <gtest/gtest.h>

#include "app/testkit/TranscriptCapture.h"
#include "engine/object/Documents.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/store/SaveStore.h"
#include "engine/testkit/EngineTest.h"

namespace {

// The attribution component's stored decision, as it writes it.
void Decide(bool organic) {
    // The answer is stored before the mark that it was made, so whoever finds the mark finds the
    // answer as well.
    engine::SaveStore::Current().Save("AppsFlyerManager_IsUserOrganic", organic);
    engine::SaveStore::Current().Save("AppsFlyerManager_IsCheckedUserOrganic", true);
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    // Stepping one character on also counts overlapping matches: aa occurs twice in aaa.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class HostWatchTest : public engine::EngineTest {
protected:
    TranscriptCapture _transcript;
};

TEST_F(HostWatchTest, TheOrganicDecisionShowsOnceAtTheEndOfTheFrameThatMadeIt) {
    for (bool organic : {true, false}) {
        SCOPED_TRACE(organic);
        // The round before left its decision in the store; kept, it would make the new watch
        // report an earlier run's decision at once.
        engine::SaveStore::Current().DeleteKey("AppsFlyerManager_IsCheckedUserOrganic");
        engine::SaveStore::Current().DeleteKey("AppsFlyerManager_IsUserOrganic");
        TranscriptCapture transcript;
        HostWatch watch(transcript.Get());
        // Undecided: the stored flag says organic, but nothing is decided yet.
        engine::SaveStore::Current().Save("AppsFlyerManager_IsUserOrganic", true);
        Run(1);
        EXPECT_EQ(transcript.Text().find("attribution:"), std::string::npos);
        Decide(organic);
        Frame();
        const std::string line = organic ? "] attribution: the user is organic\n" : "] attribution: the user is paid\n";
        EXPECT_EQ(Count(transcript.Text(), line), 1u) << transcript.Text();
        // Decided for good: a later change of the stored flag is not the host's to report.
        engine::SaveStore::Current().Save("AppsFlyerManager_IsUserOrganic", !organic);
        Run(1);
        EXPECT_EQ(Count(transcript.Text(), "attribution:"), 1u) << transcript.Text();
    }
}

TEST_F(HostWatchTest, ADecisionOfAnEarlierRunShowsWhenTheWatchBegins) {
    Decide(false);
    HostWatch watch(_transcript.Get());
    Run(1);
    // The whole text is compared, so the frames run after the start must add nothing.
    EXPECT_EQ(_transcript.Text(), "[    0.000] attribution: the user is paid (decided in an earlier run)\n");
}

TEST_F(HostWatchTest, EveryFakeMessageThatSlidesInIsOneLine) {
    // The refs tie the board to its parts by id: 1 is the UIMove, 2 the Text in the child object.
    engine::Documents::LoadScene(nlohmann::json::parse(R"({"objects": [
      {"name": "Banner", "rect": true, "components": [
        {"type": "UIMove", "id": 1, "fields": {"m_duration": 0.3, "_hidePos": [0, 400, 0], "_showPos": [0, 0, 0]}},
        {"type": "UINotificationBoard", "fields": {"_uiMove": {"ref": 1}, "_tmpMsg": {"ref": 2}}}],
       "children": [{"name": "Text", "rect": true, "components": [{"type": "engine.ui.Text", "id": 2}]}]}
    ]})"),
                                 *engine::World::Get().ActiveScene(), "banner");
    auto* banner = engine::SceneObject::Find("Banner")->GetComponent<UINotificationBoard>();
    HostWatch watch(_transcript.Get());
    // The watch's panel flag starts raised, so this first frame finds the banner.
    Frame();
    banner->Setup(nullptr, "first");
    banner->Show();
    Run(1);
    banner->Setup(nullptr, "second");  // a new message while it shows
    banner->Show();
    // The banner has to be away by the end of this run, so that the watch forgets the text;
    // otherwise the repeat below would print nothing.
    Run(5);
    banner->Setup(nullptr, "second");  // the same text again, once it went away
    banner->Show();
    Frame();
    const std::string text = _transcript.Text();
    EXPECT_EQ(Count(text, "] message: ?: first\n"), 1u) << text;
    EXPECT_EQ(Count(text, "] message: ?: second\n"), 2u) << text;
    EXPECT_EQ(Count(text, "message:"), 3u) << text;
}

}  // namespace

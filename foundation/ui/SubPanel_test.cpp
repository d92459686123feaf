/*
 * Checks the order of callback, event and sound within a call, the guard against repeats, the
 * editor buttons and the design-time reset. All of it goes into one trace: callbacks and recorder
 * methods first move the sounds played so far out of the engine's play log, then add their own
 * entry. A test builds a scene with chosen flags, acts and reads Trace, which empties the list for
 * the next check.
 */
#include "foundation/ui/SubPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace {

using nlohmann::json;

// Global because the scene loader creates the recorder, which has no pointer to the fixture; SetUp
// empties it for each test.
std::vector<std::string> gTrace;

// Moves the plays heard since the last look into the trace, so that a sound shows up in order
// with the callbacks and events around it.
void NoteSounds() {
    for (std::size_t i = 0; i < engine::AudioSource::PlayLog().size(); ++i) gTrace.push_back("sound");
    engine::AudioSource::ClearPlayLog();
}

class SubPanelRecorder : public engine::Script {
    RINGLET_TYPE(SubPanelRecorder, engine::Script)
public:
    // Sounds are collected before the event's own entry. The other way round, a sound played
    // earlier would seem to follow the event.
    void Showed() { NoteSounds(), gTrace.push_back("onShow"); }
    void Hidden() { NoteSounds(), gTrace.push_back("onHide"); }
};
RINGLET_DEFINE_TYPE(SubPanelRecorder, "SubPanelTest.Recorder") {
    type.Method("Showed", &SubPanelRecorder::Showed);
    type.Method("Hidden", &SubPanelRecorder::Hidden);
}

// Both events go to id 31, the recorder component in the scene that Build loads.
json Wired(const char* method) {
    return {{"wiredCalls", json::array({{{"target", {{"ref", 31}}}, {"methodName", method}}})}};
}

class SubPanelTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gTrace.clear();
        // ShowSfx gets one entry below, while Silent keeps none for the test of the warning.
        engine::Documents::LoadAssets({{"ShowSfx", {{"type", "SoundSO"}, {"name", "ShowSfx"}}},
                                       {"Silent", {{"type", "SoundSO"}, {"name", "Silent"}}}});
        // The in-house audio manager gives each entry its source; here the test does.
        auto* speaker = engine::SceneObject::Create("Speaker")->AddComponent<engine::AudioSource>();
        speaker->SetClip(chime.get());
        auto* sfx = dynamic_cast<SoundSO*>(engine::World::Get().FindAsset("ShowSfx"));
        sfx->Sounds.resize(1);
        sfx->Sounds[0].AudioSource = speaker;
        // The play log is static, so plays from an earlier test are dropped here.
        engine::AudioSource::ClearPlayLog();
    }

    // A screen part "Win" with its child "Panel"; the flags as stored with the scene.
    void Build(bool isShow, bool isHide, bool childActive, json sound = {{"asset", "ShowSfx"}}) {
        // The flags and the child's active state are written just as given and may contradict each
        // other, which some tests rely on.
        json doc = {{"objects", json::array({
            {{"name", "Win"}, {"id", 1}, {"rect", true},
             {"components", json::array({{{"type", "SubPanel"}, {"id", 2},
                 {"fields", {{"_isShow", isShow}, {"_isHide", isHide}, {"_panel", {{"ref", 3}}}, {"_sfxShow", sound},
                             {"_onShow", Wired("Showed")}, {"_onHide", Wired("Hidden")}}}}})},
             {"children", json::array({{{"name", "Panel"}, {"id", 3}, {"rect", true}, {"active", childActive}}})}},
            {{"name", "Recorder"}, {"id", 30},
             {"components", json::array({{{"type", "SubPanelTest.Recorder"}, {"id", 31}}})}}})}};
        engine::Documents::LoadScene(doc, *engine::World::Get().ActiveScene(), "win");
        ASSERT_TRUE(Logged().Entries().empty()) << Logged().Entries().front().text;
        sub = engine::SceneObject::Find("Win")->GetComponent<SubPanel>();
        child = sub->GetTransform()->GetChild(0)->Owner();
    }
    SubPanel::Callback Note() {
        // Notes whether the child is on at the moment of the call, which shows that the switch
        // came before the callback.
        return [this] { NoteSounds(), gTrace.push_back(child->IsActiveSelf() ? "callback, panel on" : "callback, panel off"); };
    }
    std::vector<std::string> Trace() {
        // Picks up a sound played after the last callback or event, as the show sound is.
        NoteSounds();
        auto out = gTrace;
        gTrace.clear();
        return out;
    }

    // The fixture keeps the clip alive, since the speaker is handed only a plain pointer to it.
    std::shared_ptr<engine::AudioClip> chime = engine::AudioClip::Make("chime", 0.5f);
    SubPanel* sub = nullptr;
    engine::SceneObject* child = nullptr;
};

TEST_F(SubPanelTest, CallsBackWithinTheCallThenRaisesItsEventThenPlaysOnShow) {
    Build(false, true, false);
    sub->Show(Note());
    EXPECT_EQ(Trace(), (std::vector<std::string>{"callback, panel on", "onShow", "sound"}));
    EXPECT_TRUE(sub->IsShow());

    sub->Hide(Note());
    EXPECT_EQ(Trace(), (std::vector<std::string>{"callback, panel off", "onHide"}));
    EXPECT_FALSE(sub->IsShow());

    // A show without a callback still raises its event and plays its sound.
    sub->Show();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"onShow", "sound"}));
    EXPECT_TRUE(child->IsActiveSelf());
}

// The child is put in the opposite state to the flags before each repeat, so a call that got
// through would show in the object as well as in the trace.
TEST_F(SubPanelTest, ARepeatedShowOrHideDoesNothingAtAll) {
    Build(false, true, false);
    sub->Show();
    Trace();
    // Other code switches the child behind the flags: IsShow follows the object, Show the flags.
    child->SetActive(false);
    EXPECT_FALSE(sub->IsShow());
    sub->Show(Note());
    EXPECT_TRUE(Trace().empty());
    EXPECT_FALSE(child->IsActiveSelf());

    sub->Hide();
    Trace();
    child->SetActive(true);
    sub->Hide(Note());
    EXPECT_TRUE(Trace().empty());
    EXPECT_TRUE(child->IsActiveSelf());
}

// With both flags false neither guard stops the first call. Each direction gets its own scene,
// because the first call sets one of the flags.
TEST_F(SubPanelTest, BothFlagsStoredFalseLetTheFirstShowAndTheFirstHideThrough) {
    Build(false, false, true);
    sub->Hide(Note());
    EXPECT_EQ(Trace(), (std::vector<std::string>{"callback, panel off", "onHide"}));

    // The old object has to be gone at once, because Build finds the new one by the same name.
    engine::Object::DestroyNow(sub->Owner());
    Build(false, false, false);
    sub->Show(Note());
    EXPECT_EQ(Trace(), (std::vector<std::string>{"callback, panel on", "onShow", "sound"}));
}

// The sound reference is stored as null; PlaySoundShow passes over it and nothing is logged.
TEST_F(SubPanelTest, WithoutASoundShowIsSilent) {
    Build(false, true, false, nullptr);
    sub->Show();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"onShow"}));
    EXPECT_TRUE(Logged().Entries().empty());
}

TEST_F(SubPanelTest, TheShowSoundPlaysTheAssetsEntryFromTheStart) {
    Build(false, true, false);
    sub->Show();
    const auto& plays = engine::AudioSource::PlayLog();
    // One record is expected, and its object and clip names tie it to the entry filled in SetUp.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].kind, engine::AudioPlayRecord::Kind::Play);
    EXPECT_EQ(plays[0].objectName, "Speaker");
    EXPECT_EQ(plays[0].clip, "chime");
}

// The asset is there, so its sound is asked for; having no entries, it plays nothing and logs a
// warning, while callback and event come as usual.
TEST_F(SubPanelTest, AShowSoundWithoutEntriesLeavesTheShowToItsWarning) {
    Build(false, true, false, {{"asset", "Silent"}});
    sub->Show(Note());
    EXPECT_EQ(Trace(), (std::vector<std::string>{"callback, panel on", "onShow"}));
    EXPECT_EQ(Logged().Texts(engine::LogLevel::Warning),
              std::vector<std::string>{"The sound asset Silent has no entries; nothing is played."});
}

TEST_F(SubPanelTest, EditorButtonsSwitchTheChildWithoutEventsOrSound) {
    Build(true, false, true);
    sub->Hide_Editor();
    EXPECT_FALSE(child->IsActiveSelf());
    sub->Show_Editor();
    // The repeat runs OnShow again, as no guard stands before it, and still raises no event and
    // plays no sound.
    sub->Show_Editor();
    EXPECT_TRUE(child->IsActiveSelf());
    EXPECT_TRUE(Trace().empty());
}

TEST_F(SubPanelTest, DesignTimeResetAdoptsTheFirstChildOrMakesOne) {
    // The stored flags say shown while the child is off. Without the reset, the show below would
    // be ignored as a repeat.
    Build(true, false, false);
    engine::World::Get().RunReset(sub);
    // The flags now follow the inactive child: a show goes through.
    sub->Show();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"onShow", "sound"}));

    // Bare has no children, so its reset has to make the panel itself.
    auto* bare = engine::SceneObject::CreateUI("Bare").Get()->AddComponent<SubPanel>();
    engine::World::Get().RunReset(bare);
    ASSERT_EQ(bare->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(bare->GetTransform()->GetChild(0)->Owner()->GetName(), "Panel");
    EXPECT_TRUE(bare->IsShow());
    // Made shown, so a show is a repeat and a hide goes through.
    bare->Show();
    bare->Hide();
    EXPECT_FALSE(bare->IsShow());
}

}  // namespace

#include "foundation/ui/SubPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"

namespace {

using nlohmann::json;

std::vector<std::string> gTrace;

// A sound asset that notes when it is played.
class NotingSound : public MySO {
    RINGLET_TYPE(NotingSound, MySO)
public:
    void PlaySound() { gTrace.push_back("sound"); }
};
RINGLET_DEFINE_TYPE(NotingSound, "SubPanelTest.Sound") { type.Method("PlaySound", &NotingSound::PlaySound); }

class SubPanelRecorder : public engine::Script {
    RINGLET_TYPE(SubPanelRecorder, engine::Script)
public:
    void Showed() { gTrace.push_back("onShow"); }
    void Hidden() { gTrace.push_back("onHide"); }
};
RINGLET_DEFINE_TYPE(SubPanelRecorder, "SubPanelTest.Recorder") {
    type.Method("Showed", &SubPanelRecorder::Showed);
    type.Method("Hidden", &SubPanelRecorder::Hidden);
}

json Wired(const char* method) {
    return {{"wiredCalls", json::array({{{"target", {{"ref", 31}}}, {"methodName", method}}})}};
}

class SubPanelTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gTrace.clear();
        engine::Documents::LoadAssets({{"ShowSfx", {{"type", "SubPanelTest.Sound"}, {"name", "ShowSfx"}}},
                                       {"Plain", {{"type", "MyLib.MySO"}, {"name", "Plain"}}}});
    }

    // A screen part "Win" with its child "Panel"; the flags as stored with the scene.
    void Build(bool isShow, bool isHide, bool childActive, json sound = {{"asset", "ShowSfx"}}) {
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
        return [this] { gTrace.push_back(child->IsActiveSelf() ? "callback, panel on" : "callback, panel off"); };
    }
    std::vector<std::string> Trace() {
        auto out = gTrace;
        gTrace.clear();
        return out;
    }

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

    sub->Show();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"onShow", "sound"}));
    EXPECT_TRUE(child->IsActiveSelf());
}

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

TEST_F(SubPanelTest, BothFlagsStoredFalseLetTheFirstShowAndTheFirstHideThrough) {
    Build(false, false, true);
    sub->Hide(Note());
    EXPECT_EQ(Trace(), (std::vector<std::string>{"callback, panel off", "onHide"}));

    engine::Object::DestroyNow(sub->Owner());
    Build(false, false, false);
    sub->Show(Note());
    EXPECT_EQ(Trace(), (std::vector<std::string>{"callback, panel on", "onShow", "sound"}));
}

TEST_F(SubPanelTest, WithoutASoundShowIsSilent) {
    Build(false, true, false, nullptr);
    sub->Show();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"onShow"}));
    EXPECT_TRUE(Logged().Entries().empty());
}

TEST_F(SubPanelTest, ASoundAssetThatCannotPlayIsNamedInAWarning) {
    Build(false, true, false, {{"asset", "Plain"}});
    sub->Show();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"onShow"}));
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning, "Plain (MyLib.MySO) has no PlaySound to play"));
}

TEST_F(SubPanelTest, EditorButtonsSwitchTheChildWithoutEventsOrSound) {
    Build(true, false, true);
    sub->Hide_Editor();
    EXPECT_FALSE(child->IsActiveSelf());
    sub->Show_Editor();
    sub->Show_Editor();
    EXPECT_TRUE(child->IsActiveSelf());
    EXPECT_TRUE(Trace().empty());
}

TEST_F(SubPanelTest, DesignTimeResetAdoptsTheFirstChildOrMakesOne) {
    Build(true, false, false);
    engine::World::Get().RunReset(sub);
    // The flags now follow the inactive child: a show goes through.
    sub->Show();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"onShow", "sound"}));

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

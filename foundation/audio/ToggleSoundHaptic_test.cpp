/*
 * Tests the toggles end to end: a toggle is loaded from a JSON scene, time runs until it has read
 * the save record, and clicks are then followed into the record, the mixer and the play log. The
 * volume tests name a channel asset, through which the click reaches the real audio manager. The
 * last test puts the four looks side by side and compares what each displays before and after a
 * click.
 */
#include "foundation/audio/ToggleSoundHaptic.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "foundation/audio/testkit/AudioTestScene.h"

namespace {

using nlohmann::json;

// Toggles of the settings board over the real audio managers and save record.
class ToggleSoundHapticTest : public AudioSceneTest {
protected:
    void SetUp() override {
        AudioSceneTest::SetUp();
        LoadManagers();
        // One frame lets the managers start before a toggle is placed; clearing the log afterwards
        // drops whatever was played until then.
        Frame();
        engine::AudioSource::ClearPlayLog();
    }
    // A toggle of `type` ("ToggleSoundHaptic" or a look) with extra fields.
    ToggleSoundHaptic* Place(const std::string& name, const std::string& type, int toggle, const char* channel,
                             json fields = json::object()) {
        // The number is the stored value of TypeToogle, 0 to 4, and replaces a "_type" passed in
        // the extra fields. A null channel leaves "_event" unset.
        fields["_type"] = toggle;
        if (channel) fields["_event"] = {{"asset", channel}};
        json doc = {{"objects", {{{"name", name}, {"rect", true}, {"components", {{{"type", type}, {"fields", fields}}}}}}}};
        engine::Documents::LoadScene(doc, *engine::World::Get().ActiveScene(), name);
        // Asking for the base class also finds the looks derived from it. The lookup goes by name,
        // so toggles placed in one test need different names.
        return engine::SceneObject::Find(name)->GetComponent<ToggleSoundHaptic>();
    }
    // Needs at least one play in the log, since back() on an empty list is undefined.
    const engine::AudioPlayRecord& LastPlay() { return engine::AudioSource::PlayLog().back(); }
};

TEST_F(ToggleSoundHapticTest, EachToggleShowsItsSavedSwitchAndOnlyAFullVolumeShowsOn) {
    struct Case {
        int type;
        void (*set)(SaveData&);
        bool shown;
    };
    const Case cases[] = {
        {0, [](SaveData& r) { r.MusicVolume = 0.5f; }, false},
        {0, [](SaveData& r) { r.MusicVolume = 1.0f; }, true},
        {1, [](SaveData& r) { r.SoundVolume = 0.0f; }, false},
        {3, [](SaveData& r) { r.MasterVolume = 0.999f; }, false},
        {2, [](SaveData& r) { r.IsHaptic = false; }, false},
        {4, [](SaveData& r) { r.IsFlash = true; }, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A fresh record for each case keeps the values set by the one before from leaking in.
        data->SaveData() = SaveData{};
        c.set(data->SaveData());
        // The toggle starts with the opposite of the expected state, so the check passes only if
        // the value really came from the record.
        auto* toggle = Place("Toggle" + std::to_string(n), "ToggleSoundHaptic", c.type, nullptr, {{"_isOn", !c.shown}});
        Run(0.1f);
        EXPECT_EQ(toggle->IsOn(), c.shown) << "case " << n;
        ++n;
    }
}

TEST_F(ToggleSoundHapticTest, ClickingAHalfVolumeMusicToggleWritesFullVolume) {
    // Half volume shows as off, so the first click turns the toggle on and writes 1, not 0. In the
    // mixer 1 arrives as 0 dB and 0 as -80 dB.
    data->SaveData().MusicVolume = 0.5f;
    auto* toggle = Place("Music", "ToggleSoundHaptic", 0, "MusicVolumeChannel");
    Run(0.1f);
    toggle->Select_OnClick();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(data->SaveData().MusicVolume, 1.0f);
    EXPECT_EQ(Db("MusicVolume"), 0.0f);
    toggle->Select_OnClick();
    EXPECT_EQ(data->SaveData().MusicVolume, 0.0f);
    EXPECT_EQ(Db("MusicVolume"), -80.0f);
}

TEST_F(ToggleSoundHapticTest, TheSoundToggleMutesTheEffectsBeforeItsOwnClick) {
    auto* toggle = Place("Sound", "ToggleSoundHaptic", 1, "SFXVolumeChannel");
    Run(0.1f);
    ASSERT_TRUE(toggle->IsOn());
    // The effects level at the moment each click is requested.
    std::vector<float> levelAtClick;
    // This handler only observes the request; the managers still play the clip. If the click were
    // requested before the new volume was raised, the levels would read 0 and then -80 instead of
    // -80 and then 0.
    sfx->OnAudioCuePlayRequested += [&](AudioCueSO*, AudioConfigurationSO*, engine::Vector3) {
        levelAtClick.push_back(Db("SFXVolume"));
        return AudioCueKey::Invalid;
    };

    toggle->Select_OnClick();  // off: its click is already silent
    EXPECT_EQ(data->SaveData().SoundVolume, 0.0f);
    ASSERT_FALSE(engine::AudioSource::PlayLog().empty());
    EXPECT_EQ(LastPlay().clip, "click");
    EXPECT_EQ(LastPlay().source->AudibleVolume(), 0.0f);

    toggle->Select_OnClick();  // on: the click at full level
    EXPECT_EQ(LastPlay().clip, "click");
    EXPECT_FLOAT_EQ(LastPlay().source->AudibleVolume(), 1.0f);
    EXPECT_EQ(levelAtClick, (std::vector<float>{-80.0f, 0.0f}));
}

TEST_F(ToggleSoundHapticTest, SwitchTogglesWriteTheRecordAndAToggleWithoutAChannelStillClicks) {
    auto* haptic = Place("Haptic", "ToggleSoundHaptic", 2, nullptr);
    auto* flash = Place("Flash", "ToggleSoundHaptic", 4, nullptr);
    Run(0.1f);
    haptic->Select_OnClick();
    flash->Select_OnClick();
    // Both switches are true in a new record, so the first click turns them off. No time runs
    // between the clicks, so both clips are still playing when they are counted.
    EXPECT_FALSE(data->SaveData().IsHaptic);
    EXPECT_FALSE(data->SaveData().IsFlash);
    EXPECT_EQ(Playing("click").size(), 2u);
    EXPECT_EQ(Logged().Count(engine::LogLevel::Warning), 0);
}

TEST_F(ToggleSoundHapticTest, AToggleStartedBeforeTheRecordExistsWaitsForIt) {
    // With its owner gone the data manager no longer exists, and the toggle keeps the _isOn of its
    // own fields while it waits. The fixture's data pointer is dangling from here on, so the test
    // goes through the new component.
    engine::Object::DestroyNow(data->Owner());
    auto* toggle = Place("Early", "ToggleSoundHaptic", 2, nullptr, {{"_isOn", true}});
    Run(0.5f);
    EXPECT_TRUE(toggle->IsOn());
    auto go = engine::SceneObject::Create("Data");
    // The value is set before the next frame, so the waiting routine finds false when it first
    // sees the record.
    go->AddComponent<DataManager>()->SaveData().IsHaptic = false;
    Run(0.1f);
    EXPECT_FALSE(toggle->IsOn());
}

TEST_F(ToggleSoundHapticTest, TheLooksShowOnAndOff) {
    auto* spriteOn = engine::DataAsset::CreateAsset<engine::ui::Sprite>("KnobOn");
    auto* spriteOff = engine::DataAsset::CreateAsset<engine::ui::Sprite>("KnobOff");
    // All four looks use toggle type 2, so the one IsHaptic value decides what each shows at
    // first. The knob's off place is 20 - 40 = -20.
    json doc = json::parse(R"({"objects": [
      {"name": "Colour", "rect": true, "components": [{"type": "engine.ui.Image", "id": 1},
        {"type": "ToggleSoundHapticColor", "fields": {"_type": 2, "_img": {"ref": 1},
          "_colorOnOff": ["#00FF00", "#FF0000"]}}]},
      {"name": "Objects", "rect": true, "components": [
        {"type": "ToggleSoundHapticGameObject", "fields": {"_type": 2, "_objectOnOff": [{"ref": 11}, {"ref": 12}]}}],
       "children": [{"name": "OnMark", "id": 11, "rect": true}, {"name": "OffMark", "id": 12, "rect": true}]},
      {"name": "Picture", "rect": true, "components": [{"type": "engine.ui.Image", "id": 21},
        {"type": "ToggleSoundHapticSprite", "fields": {"_type": 2, "_img": {"ref": 21},
          "_spriteOnOff": [{"asset": "KnobOn"}, {"asset": "KnobOff"}]}}]},
      {"name": "Side", "rect": true, "components": [
        {"type": "ToggleSoundHapticSide", "fields": {"_type": 2, "_scrollRect": {"ref": 31}, "_deltaScroll": 40,
          "_initPos": [20, 0]}}],
       "children": [{"name": "Knob", "rect": true, "transform": {"id": 31, "anchorOffset": [20, 0, 0]}}]}]})");
    engine::Documents::LoadScene(doc, *engine::World::Get().ActiveScene(), "looks");
    auto find = [](const char* name) { return engine::SceneObject::Find(name); };
    auto* colour = find("Colour")->GetComponent<engine::ui::Image>();
    auto* picture = find("Picture")->GetComponent<engine::ui::Image>();
    auto* knob = dynamic_cast<engine::AnchoredTransform*>(find("Side")->GetTransform()->GetChild(0));
    auto* onMark = find("OnMark");
    engine::SceneObject* offMark = find("Objects")->GetTransform()->GetChild(1)->Owner();
    Run(0.6f);  // IsHaptic is true in a new record

    EXPECT_EQ(colour->GetColor(), engine::Color(0, 1, 0, 1));
    EXPECT_TRUE(onMark->IsActiveSelf());
    EXPECT_FALSE(offMark->IsActiveSelf());
    EXPECT_EQ(picture->GetSprite(), spriteOn);
    EXPECT_FLOAT_EQ(knob->AnchorOffset().x, 20.0f);

    // Each toggle flips its own _isOn, so all four go from on to off although they write the same
    // record member. Colour, markers and picture change within the call; only the knob needs time.
    for (const char* name : {"Colour", "Objects", "Picture", "Side"}) find(name)->GetComponent<ToggleSoundHaptic>()->Select_OnClick();
    EXPECT_EQ(colour->GetColor(), engine::Color(1, 0, 0, 1));
    EXPECT_FALSE(onMark->IsActiveSelf());
    EXPECT_TRUE(offMark->IsActiveSelf());
    EXPECT_EQ(picture->GetSprite(), spriteOff);
    // The slide keeps its default 0.5 seconds: after 0.25 the knob is still on its way, after 0.55
    // it has arrived.
    Run(0.25f);
    EXPECT_GT(knob->AnchorOffset().x, -20.0f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(knob->AnchorOffset().x, -20.0f);
}

}  // namespace

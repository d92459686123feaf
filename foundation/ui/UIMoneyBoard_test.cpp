/*
 * Runs the coin board in a loaded scene with the managers it reads from, and checks its label,
 * icon, tilt and sounds frame by frame. Coins change in two ways: through GamePlayManager, which
 * raises the change channel, or by StoreCoin, which writes the record silently. Tests choose the
 * way according to whether the board should be told. Some load fewer managers to reach the board's
 * early returns.
 */
#include "foundation/ui/UIMoneyBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "engine/tween/TweenShortcuts.h"
#include "foundation/audio/AudioCueEventChannelSO.h"
#include "foundation/persistence/DataManager.h"
#include "foundation/persistence/GamePlayManager.h"

namespace {

using engine::LogLevel;
using nlohmann::json;

class UIMoneyBoardTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Documents::LoadAssets({{"ChangeCoin", {{"type", "VoidEventChannelSO"}, {"name", "ChangeCoin"}}},
                                       {"Ready", {{"type", "VoidEventChannelSO"}, {"name", "Ready"}}},
                                       {"Sfx", {{"type", "AudioCueEventChannelSO"}, {"name", "Sfx"}}},
                                       {"Click", {{"type", "AudioCueSO"}, {"name", "Click"}}}});
        // Stands in for an audio player: it notes the name of the requested cue and returns an
        // invalid key, as nothing is played.
        Asset<AudioCueEventChannelSO>("Sfx")->OnAudioCuePlayRequested +=
            [this](AudioCueSO* cue, AudioConfigurationSO*, engine::Vector3) {
                played.push_back(cue->GetName());
                return AudioCueKey::Invalid;
            };
    }

    // The board on a canvas with its label and coin icon; the managers as the scenes hold them.
    void Load(json managers = json::array({{{"type", "DataManager"}},
                                           {{"type", "GamePlayManager"}, {"fields", {{"_onChangeCoin", {{"asset", "ChangeCoin"}}}}}},
                                           {{"type", "SoundManager"}, {"fields", {{"_playSFXOn", {{"asset", "Sfx"}}},
                                               {"_mapper", {{"keyData", {0}}, {"valueData", {{{"asset", "Click"}}}}}}}}}})) {
        // The ids 11 and 12 tie the board's fields to the label component and to the coin's
        // transform. The label starts as a dash, so an untouched label can be recognised.
        json doc = {{"objects", json::array({
            {{"name", "Managers"}, {"components", managers}},
            {{"name", "Canvas"}, {"rect", true}, {"components", json::array({{{"type", "engine.ui.Canvas"}}})},
             {"children", json::array({
                 {{"name", "Money"}, {"rect", true},
                  {"components", json::array({{{"type", "UIMoneyBoard"}, {"fields", {
                      {"_tmp", {{"ref", 11}}}, {"_coinObject", {{"ref", 12}}},
                      {"_onChangeCoin", {{"asset", "ChangeCoin"}}}, {"_onGameReady", {{"asset", "Ready"}}}}}}})},
                  {"children", json::array({
                      {{"name", "Label"}, {"rect", true},
                       {"components", json::array({{{"type", "engine.ui.Text"}, {"id", 11}, {"fields", {{"text", "-"}}}}})}},
                      {{"name", "Coin"}, {"rect", true}, {"transform", {{"id", 12}}}}})}}})}}})}};
        engine::Documents::LoadScene(doc, *engine::World::Get().ActiveScene(), "hud");
        ASSERT_TRUE(Logged().Entries().empty()) << Logged().Entries().front().text;
        board = engine::SceneObject::Find("Money")->GetComponent<UIMoneyBoard>();
        label = engine::SceneObject::Find("Label")->GetComponent<engine::ui::Text>();
        coin = engine::SceneObject::Find("Coin")->GetTransform();
    }
    template <class T>
    static T* Asset(const char* name) {
        return dynamic_cast<T*>(engine::World::Get().FindAsset(name));
    }
    // Reads 64 bits, as the large counts need. std::stoll throws on the initial dash, so a count
    // must have been written first.
    static std::int64_t Shown(engine::ui::Text* text) { return std::stoll(text->GetText()); }
    // The in-plane angle in degrees, from -180 to 180.
    static float Tilt(engine::Transform* t) {
        // Angles above 180 are folded to the negative side: 350 becomes -10, while 180 stays 180.
        float z = t->LocalAngles().z;
        return z > 180 ? z - 360 : z;
    }
    // Writes the record without going through GamePlayManager, so the board hears nothing until an
    // event or its own start.
    void StoreCoin(std::int64_t value) { DataManager::I()->SaveData().Coin = value; }

    UIMoneyBoard* board = nullptr;
    engine::ui::Text* label = nullptr;
    engine::Transform* coin = nullptr;
    std::vector<std::string> played;
};

TEST_F(UIMoneyBoardTest, ACoinChangeCountsUpForOneSecondWhileTheIconPulsesOnce) {
    Load();
    // Stored before the first frame, so that Start picks it up and the count below begins at 100.
    StoreCoin(100);
    Frame();  // the board's start shows the stored count
    EXPECT_EQ(label->GetText(), "100");

    GamePlayManager::I()->COIN(250);
    std::vector<std::int64_t> counts;
    std::vector<float> scales;
    // Each frame is a sixtieth of a second, so 60 samples cover the whole count.
    while (counts.size() < 60) {  // one second of frames
        Frame();
        counts.push_back(Shown(label));
        scales.push_back(coin->LocalScale().x);
    }
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
    EXPECT_GT(counts.front(), 100);
    // Index 50 is the 51st frame, and 51/60 is 0.85 s.
    EXPECT_LT(counts[50], 250);  // still counting at 0.85 s
    EXPECT_EQ(counts.back(), 250);
    EXPECT_GT(std::set<std::int64_t>(counts.begin(), counts.end()).size(), 20u);

    // Up to 1.15 by 0.15 s, back by 0.3 s, and no second pulse.
    auto peak = std::max_element(scales.begin(), scales.end());
    EXPECT_NEAR(*peak, 1.15f, 0.01f);
    // The first sample is taken after one frame, hence the +1: a peak at index 8 means 9/60, or
    // 0.15 s.
    EXPECT_NEAR(static_cast<float>(peak - scales.begin() + 1) / 60, 0.15f, 0.02f);
    // Index 19 is the 20th frame, about 0.33 s, just past the pulse's end at 0.3 s.
    for (std::size_t frame = 19; frame < scales.size(); ++frame) EXPECT_FLOAT_EQ(scales[frame], 1.0f) << frame;
    EXPECT_EQ(coin->LocalScale(), engine::Vector3::One());
}

TEST_F(UIMoneyBoardTest, CountsBeyondThirtyTwoBitsShowAndCountUpWhole) {
    Load();
    // Five thousand million is more than an unsigned 32-bit number can hold, so a narrowed count
    // would show a different text.
    StoreCoin(5'000'000'000);
    Asset<VoidEventChannelSO>("Ready")->RaiseEvent();
    EXPECT_EQ(label->GetText(), "5000000000");
    GamePlayManager::I()->COIN(6'000'000'000);
    Run(0.5);
    EXPECT_GT(Shown(label), 5'000'000'000);
    // Together with the 0.5 s before it this makes 1.05 s, just past the one-second count.
    Run(0.55);
    EXPECT_EQ(label->GetText(), "6000000000");
}

TEST_F(UIMoneyBoardTest, ChangesDuringAPulseLeaveTheIconAtItsOwnSize) {
    Load();
    Frame();
    GamePlayManager::I()->COIN(10);
    // 0.1 s falls within the 0.15 s of growth, so the next change finds the icon already larger
    // than its rest size.
    Run(0.1);
    GamePlayManager::I()->COIN(20);
    Run(0.1);
    GamePlayManager::I()->COIN(30);
    // Longer than both the last pulse and the last one-second count.
    Run(1.1);
    EXPECT_EQ(coin->LocalScale(), engine::Vector3::One());
    EXPECT_EQ(label->GetText(), "30");
}

TEST_F(UIMoneyBoardTest, GameReadyShowsAtOnceAndADisabledBoardListensToNeither) {
    Load();
    StoreCoin(7);
    Frame();
    // Changes the record behind the label's back; the ready event is what brings 30 to the screen.
    StoreCoin(30);
    Asset<VoidEventChannelSO>("Ready")->RaiseEvent();
    EXPECT_EQ(label->GetText(), "30");

    board->SetEnabled(false);
    // Both channels are raised while the board is off, and the run that follows would let any
    // count or pulse show itself.
    GamePlayManager::I()->COIN(40);
    Asset<VoidEventChannelSO>("Ready")->RaiseEvent();
    Run(1.1);
    EXPECT_EQ(label->GetText(), "30");
    EXPECT_EQ(coin->LocalScale(), engine::Vector3::One());

    // Enabled again, the next change counts up from the count shown last.
    board->SetEnabled(true);
    // The board missed the 40, so it counts from 30 to 50. One frame on, the label is still below
    // 40, which a count starting at 40 could not give.
    GamePlayManager::I()->COIN(50);
    Frame();
    EXPECT_GE(Shown(label), 30);
    EXPECT_LT(Shown(label), 40);
    Run(1.0);
    EXPECT_EQ(label->GetText(), "50");
}

TEST_F(UIMoneyBoardTest, WithoutTheSaveRecordTheStartLeavesTheLabel) {
    // With no managers at all, Start stops at its DataManager check and does not reach the warning
    // about the missing game state.
    Load(json::array());
    Frame();
    EXPECT_EQ(label->GetText(), "-");
    EXPECT_TRUE(Logged().Entries().empty());
}

TEST_F(UIMoneyBoardTest, WithoutTheGameStateTheBoardWarnsAndLeavesTheLabel) {
    Load(json::array({{{"type", "DataManager"}}}));
    Frame();
    // The second of the two expected warnings comes from this call; the first came from Start
    // during the frame before.
    board->OnChangeCoin();
    EXPECT_EQ(label->GetText(), "-");
    EXPECT_EQ(Logged().Texts(LogLevel::Warning), std::vector<std::string>(2, "UIMoneyBoard: no GamePlayManager is running"));
}

TEST_F(UIMoneyBoardTest, NotEnoughCoinStopsTheBoardsTweensAndShakesFromLevel) {
    Load();
    Frame();
    engine::Transform* self = board->GetTransform();
    // The tilt of 30 degrees and the running scale tween give the call something to reset and
    // something to stop.
    self->SetLocalAngles({0, 0, 30});
    engine::Tween::LocalScale(self, 2.0f, 1.0f);
    Run(0.2);
    float grown = self->LocalScale().x;

    board->OnNotEnoughCoin();
    // Checked before a frame passes, so this sees the reset angle and not yet the shake.
    EXPECT_NEAR(Tilt(self), 0.0f, 1e-4f);
    EXPECT_EQ(self->LocalScale().x, grown);  // stopped where it stood, not completed
    float widest = 0;
    // Thirty frames make 0.5 s, the length of the shake.
    for (int frame = 0; frame < 30; ++frame) {
        Frame();
        widest = std::max(widest, std::abs(Tilt(self)));
    }
    EXPECT_GT(widest, 1.0f);
    // The shake's strength is 10 degrees; the extra 0.01 allows for rounding.
    EXPECT_LE(widest, 10.01f);
    // A little time past the shake's end, by when the board must be level again, with its scale
    // still where the tween was stopped.
    Run(0.1);
    EXPECT_NEAR(Tilt(self), 0.0f, 1e-3f);
    EXPECT_EQ(self->LocalScale().x, grown);
}

TEST_F(UIMoneyBoardTest, AClickPlaysTheClickSoundAndNothingElse) {
    Load();
    Frame();
    // The record now differs from the label, which Start set to 0. If the click refreshed the
    // label, it would read 90.
    StoreCoin(90);
    board->Add_OnClick();
    EXPECT_EQ(played, std::vector<std::string>{"Click"});
    EXPECT_EQ(label->GetText(), "0");
}

}  // namespace

#include "phone/contacts/PanelNotification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/object/Documents.h"
#include "engine/object/Find.h"
#include "engine/object/World.h"
#include "engine/store/SaveStore.h"
#include "engine/testkit/EngineTest.h"
#include "phone/contacts/PanelMessageContact.h"
#include "phone/contacts/testkit/NotificationSceneTest.h"

namespace {

using nlohmann::json;

// ---- The scheduler alone, with nobody to send or ring ----

// A scheduler whose pools are empty, with a banner; the fields under test come from each case.
json LonelyScene(const json& msgs, const json& interval) {
    return json::parse(R"({"objects": [
      {"name": "Characters", "components": [{"type": "CharacterConfig"}]},
      {"name": "PanelNotification", "rect": true,
       "components": [{"type": "PanelNotification", "id": 1, "fields": {"_uiNotiBoard": {"ref": 2}}}],
       "children": [
         {"name": "Banner", "rect": true, "transform": {"anchorOffset": [0, 400, 0]},
          "components": [{"type": "UIMove", "id": 3, "fields": {"m_duration": 0.3, "_hidePos": [0, 400, 0], "_showPos": [0, 0, 0]}},
                         {"type": "UINotificationBoard", "id": 2, "fields": {"_uiMove": {"ref": 3}}}]}
       ]}
    ]})")
        .patch(json::array({{{"op", "add"}, {"path", "/objects/1/components/0/fields/_msgs"}, {"value", msgs}},
                            {{"op", "add"}, {"path", "/objects/1/components/0/fields/_timeInterval"}, {"value", interval}}}));
}

class LonelySchedulerTest : public engine::EngineTest {
protected:
    void Load(const json& doc) {
        engine::Documents::LoadScene(doc, *engine::World::Get().ActiveScene(), "lonely");
        ASSERT_TRUE(Logged().Entries().empty()) << Logged().Entries().front().text;
        notifications = engine::FindFirst<PanelNotification>();
    }
    // The game times of the rounds that found nobody, one warning of the scheduler each.
    std::vector<double> Rounds(double seconds, double dt) {
        std::vector<double> at;
        std::size_t seen = Logged().Entries().size();
        for (std::int64_t i = 0, n = engine::Engine::FramesIn(seconds, dt); i < n; ++i) {
            Frame(dt);
            const auto& entries = Logged().Entries();
            for (; seen < entries.size(); ++seen)
                if (entries[seen].level == engine::LogLevel::Warning && entries[seen].text.rfind("PanelNotification: ", 0) == 0)
                    at.push_back(engine::Time::GameTimeExact());
        }
        return at;
    }
    void ClearScene() {
        for (auto* root : engine::World::Get().ActiveScene()->Roots()) engine::Object::Destroy(root);
        Frame();
        Logged().Clear();
    }
    PanelNotification* notifications = nullptr;
};

TEST_F(LonelySchedulerTest, WithNobodyToSendOrRingEachRoundWarnsAndShowsNothing) {
    struct Case {
        const char* label;
        json msgs;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"no fake messages",
         json::array(),
         {"PanelNotification: there are no fake messages to send", "PanelNotification: there is no character to ring",
          "CharacterConfig: the call pool is empty; no character is drawn"}},
        {"no characters",
         json::array({"Hello"}),
         {"PanelNotification: there is no character to send a fake message",
          "PanelNotification: there is no character to ring", "CharacterConfig: the message pool is empty; no character is drawn",
          "CharacterConfig: the call pool is empty; no character is drawn"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ClearScene();
        engine::Random::InitState(7);
        Load(LonelyScene(c.msgs, json::array({1, 2})));
        auto rounds = Rounds(60, 0.05);
        EXPECT_GE(rounds.size(), 25u);
        for (const auto& warning : c.warnings) EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning, warning)) << warning;
        EXPECT_FALSE(notifications->Board()->IsShow());
        EXPECT_EQ(notifications->Board()->Sender(), nullptr);
    }
}

TEST_F(LonelySchedulerTest, BoundsBelowZeroCountAsZero) {
    engine::Random::InitState(11);
    Load(LonelyScene(json::array(), json::array({-20, 10})));
    EXPECT_EQ(notifications->ShortestWait(), 0);
    EXPECT_EQ(notifications->LongestWait(), 10);
    auto rounds = Rounds(1500, 0.05);
    ASSERT_GE(rounds.size(), 200u);
    std::vector<double> waits;
    for (std::size_t i = 1; i < rounds.size(); ++i) waits.push_back(rounds[i] - rounds[i - 1]);
    // Uniform over [0, 10]: half a second's worth of rounds at most come within a frame or two.
    double mean = std::accumulate(waits.begin(), waits.end(), 0.0) / static_cast<double>(waits.size());
    EXPECT_NEAR(mean, 5, 0.6);
    auto quick = std::count_if(waits.begin(), waits.end(), [](double w) { return w < 0.5; });
    EXPECT_LT(quick, static_cast<long>(waits.size()) / 10);
    EXPECT_LE(*std::max_element(waits.begin(), waits.end()), 10.1);

    // Both bounds below zero: a round every frame, as every wait lasts a frame.
    ClearScene();
    Load(LonelyScene(json::array(), json::array({-3, -1})));
    Frame();
    EXPECT_EQ(Rounds(1, 0.05).size(), 20u);
}

TEST_F(LonelySchedulerTest, TheRingingScreenPutsTheBannerAwayOfItsOwn) {
    // No screen keeps fake events away here: only the ringing screen's own call hides the banner.
    json doc = LonelyScene(json::array({"Hello"}), json::array({100, 100}));
    json canvas = {{"name", "Canvas"},
                   {"rect", true},
                   {"components", json::array({{{"type", "UIController"}}})},
                   {"children", json::array({doc["objects"][1],
                                             {{"name", "Ringing"},
                                              {"rect", true},
                                              {"components", json::array({{{"type", "engine.ui.CanvasGroup"}},
                                                                          {{"type", "PanelIncomingCall"}}})}}})}};
    doc["objects"][1] = canvas;
    Load(doc);
    auto* board = engine::SceneObject::Find("Banner")->GetComponent<UINotificationBoard>();
    auto* ringing = engine::SceneObject::Find("Ringing")->GetComponent<PanelIncomingCall>();
    board->Show();
    Run(0.5);
    ASSERT_TRUE(board->IsShow());
    ringing->Show();
    EXPECT_FALSE(board->IsShow());
    Frame();
    EXPECT_FLOAT_EQ(dynamic_cast<engine::AnchoredTransform*>(board->GetTransform())->AnchorOffset3().y, 400);
}

// ---- In the game scene ----

class PanelNotificationTest : public NotificationSceneTest {};

TEST_F(PanelNotificationTest, RoundsComeInsideTheIntervalAndFourInFiveAreMessages) {
    engine::Random::InitState(2024);
    const double shortest = notifications->ShortestWait();
    const double longest = notifications->LongestWait();
    ASSERT_LT(shortest, longest);
    auto seen = Watch(80 * longest, 0.05);
    ASSERT_GE(seen.size(), 80u);
    std::vector<double> gaps;
    for (std::size_t i = 1; i < seen.size(); ++i) gaps.push_back(seen[i].at - seen[i - 1].at);
    for (double gap : gaps) {
        EXPECT_GE(gap, shortest - 1e-6);
        EXPECT_LE(gap, longest + 0.05 + 1e-6);
    }
    // Drawn, not fixed: the waits spread over the interval.
    double third = (longest - shortest) / 3;
    EXPECT_LT(*std::min_element(gaps.begin(), gaps.end()), shortest + third);
    EXPECT_GT(*std::max_element(gaps.begin(), gaps.end()), longest - third);

    // A long run at coarser frames for the share of messages.
    auto more = Watch(2000 * (shortest + longest) / 2, 0.5);
    seen.insert(seen.end(), more.begin(), more.end());
    auto calls = std::count_if(seen.begin(), seen.end(), [](const Coming& c) { return c.isCall; });
    double messages = 1.0 - static_cast<double>(calls) / static_cast<double>(seen.size());
    EXPECT_NEAR(messages, 0.8, 0.03) << seen.size() << " events";
    // Senders and callers come from their pools, not one character.
    auto first = seen.front().character;
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [first](const Coming& c) { return c.character != first; }));
}

TEST_F(PanelNotificationTest, WhileANoNotificationScreenShowsRoundsPassWithoutEvents) {
    engine::Random::InitState(5);
    // A message in the banner, then the call-ended screen over it.
    notifications->ComingMessage();
    Frame();
    ASSERT_TRUE(board->IsShow());
    Restat();
    registry->Show<PanelEndCall>();
    EXPECT_FALSE(board->IsShow());
    EXPECT_FLOAT_EQ(BannerY(), 400);  // put away at once
    EXPECT_FALSE(notifications->IsCanShowNoti());

    const int lines = StoredLines();
    for (int i = 0; i < 200 * 20; ++i) {
        Frame(0.05);
        ASSERT_TRUE(ended->IsShow());
        ASSERT_FALSE(ringing->IsShow());
    }
    EXPECT_EQ(StoredLines(), lines);
    EXPECT_FALSE(board->IsShow());

    // The waits went on: once the screen goes, an event comes within one longest wait.
    ended->Hide();
    Frame();
    EXPECT_TRUE(notifications->IsCanShowNoti());
    EXPECT_FALSE(Watch(notifications->LongestWait() + 0.1, 0.05).empty());
}

TEST_F(PanelNotificationTest, AFakeMessageIsStoredAndShownLikeAReceivedLine) {
    engine::Random::InitState(3);
    // Until the message pool gives a locked character: the lock must not matter.
    CharacterInfoSO* sender = nullptr;
    for (int i = 0; i < 200 && !(sender && !sender->IsUnlocked()); ++i) {
        notifications->ComingMessage();
        sender = board->Sender();
    }
    ASSERT_NE(sender, nullptr);
    ASSERT_FALSE(sender->IsUnlocked());
    Frame();
    const std::string text = board->Message();
    EXPECT_NE(std::find(notifications->Msgs().begin(), notifications->Msgs().end(), text), notifications->Msgs().end());
    auto stored = Stored(sender);
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.back(), (Bubble{text, false}));
    EXPECT_TRUE(board->IsShow());
    auto* avatar = At("Canvas/PanelNotification/Banner/Avatar")->GetComponent<engine::ui::Image>();
    EXPECT_EQ(avatar->GetSprite(), sender->SprAvatar());
    EXPECT_FALSE(sender->IsUnlocked());
    EXPECT_FALSE(engine::SaveStore::Current().HasKey("CharacterInfoSO_IsUnlocked_" + std::to_string(sender->Id())));
    // The thread list has the line, with the sender on top.
    auto* threads = registry->Get<PanelMessageContact>();
    UIMessageContact* row = threads->RowOf(sender->Name());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->MessageText()->GetText(), text);
    EXPECT_EQ(row->GetTransform()->ChildIndex(), 0);
    // The receive sound, a light haptic and a blink with it.
    EXPECT_GT(Plays("receive"), 0);
    EXPECT_GT(LightHaptics(), 0);
}

TEST_F(PanelNotificationTest, AFakeCallRingsOverTheScreenShownAndDecliningReturnsThere) {
    engine::Random::InitState(9);
    // A chat that no longer takes a declined caller, over the list remembered before it.
    Open(orla);
    chat->IsPreShow(false);
    notifications->ComingCall();
    Frame();
    EXPECT_EQ(Shown(), std::vector<std::string>{"PanelIncomingCall"});
    ASSERT_NE(ringing->Caller(), nullptr);
    Decline();
    Run(0.5);
    EXPECT_EQ(Shown(), std::vector<std::string>{"PanelChat"});
    EXPECT_EQ(chat->Character(), orla);
}

}  // namespace

#pragma once
// Test fixture: the app's shipped assets with the persistent managers and the game scene loaded
// as the host starts them, the quiz screen reached through the registry, the reward clips
// listed on the test's footage server, and helpers that play the quiz as a user would.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/device/AndroidRuntime.h"
#include "engine/media/FootageCatalog.h"
#include "engine/object/PackedResources.h"
#include "engine/object/World.h"
#include "engine/scene/AssetFolder.h"
#include "engine/scene/SceneLoading.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/AnalyticsStandIn.h"
#include "engine/sdk/MediationSdk.h"
#include "engine/sdk/MediationStandIn.h"
#include "engine/testkit/EngineTest.h"
#include "engine/ui/UIHierarchy.h"
#include "foundation/persistence/PrefManager.h"
#include "foundation/ui/UIController.h"
#include "games/quiz/GameController.h"
#include "games/quiz/PanelGameplay.h"
#include "games/quiz/UIItemQuest.h"
#include "services/analytics/Bootstrapper3rd.h"
#include "services/rating/RateManager.h"

class QuizScreenTest : public engine::EngineTest {
protected:
    static constexpr const char* kRoot = "https://footage.example.invalid/quiz-screen-test/";
    static constexpr const char* kPanelPath = "Canvas/PanelGameplay";
    static constexpr double kRewardClipSeconds = 6;

    void SetUp() override {
        EngineTest::SetUp();
        engine::AndroidRuntime::Reset();
        engine::Settings::Replace({{"footageBaseUrl", kRoot},
                                   {"attribution", {{"devKeyEnv", "RINGLET_QUIZ_TEST_ATTRIBUTION_KEY"}}}});
        ASSERT_EQ(engine::AssetFolder::Load(std::string(RINGLET_SOURCE_DIR) + "/assets"), 0);
        analytics = std::make_shared<engine::AnalyticsStandIn>();
        engine::AnalyticsSdk::Set(analytics);
        engine::MediationSettings mediation;
        mediation.sdkKey = "quiz-test-key";
        engine::MediationSdk::Set(std::make_shared<engine::MediationStandIn>(mediation));
        Bootstrapper3rd::Execute();
        engine::SceneLoading::LoadScene("PersistentManagers");
        ASSERT_TRUE(RunUntil([] { return engine::SceneLoading::GetSceneByName("PersistentManagers").IsValid(); }, 10));
        engine::SceneLoading::LoadScene("Game", engine::SceneLoadMode::Additive);
        ASSERT_TRUE(RunUntil([] { return engine::SceneLoading::GetSceneByName("Game").IsValid(); }, 10)) << LogText();
        engine::SceneLoading::SetActiveScene(engine::SceneLoading::GetSceneByName("Game"));
        // Game time stands still while the ads start-up gathers consent, as at every start.
        ASSERT_TRUE(RunUntil([] { return engine::Time::Scale() > 0; }, 60 * 40)) << LogText();
        registry = UIController::I();
        ASSERT_NE(registry, nullptr);
        screen = registry->Get<PanelGameplay>();
        game = GameController::Instance();
        ASSERT_TRUE(screen && game) << LogText();
        // The rating pop-up would cover the screen; the tests that want it ask for it.
        KX::Rate::RateManager::SetIsRated(true);
        // Every reward clip is on the test's footage server; the tests check the address asked for.
        engine::Footage rewardClip;
        rewardClip.duration = kRewardClipSeconds;
        engine::FootageCatalog::SetDefaultFootage(rewardClip);
        engine::FootageCatalog::SetUnknownAddresses(engine::FootageCatalog::UnknownAddresses::PlayDefault);
        engine::AudioSource::ClearPlayLog();
        Logged().Clear();
    }
    void TearDown() override {
        engine::FootageCatalog::Clear();
        engine::BuildList::Clear();
        engine::PackedResources::Clear();
        engine::AnalyticsSdk::Reset();
        EngineTest::TearDown();
        engine::AndroidRuntime::Reset();
    }

    std::string LogText() {
        std::string text;
        for (const auto& entry : Logged().Entries()) text += entry.text + "\n";
        return text;
    }

    static engine::SceneObject* At(const std::string& path) {
        return engine::ui::UIHierarchy::FindByPath(std::string(kPanelPath) + "/" + path);
    }
    template <class T>
    static T* Part(const std::string& path) {
        engine::SceneObject* object = At(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    static std::vector<UIItemQuest*> Cards() {
        std::vector<UIItemQuest*> cards;
        for (int i = 1; i <= 6; ++i)
            if (auto* card = Part<UIItemQuest>("Cards/Card" + std::to_string(i))) cards.push_back(card);
        return cards;
    }
    UIItemQuest* CardOf(const UIItemQuestSO* question) const {
        for (auto* card : Cards())
            if (card->Quest() == question) return card;
        return nullptr;
    }
    UIItemQuest* RightCard() const { return CardOf(game->CurQuest()); }
    UIItemQuest* WrongCard() const {
        for (auto* card : Cards())
            if (card->Owner()->IsActiveSelf() && card->Quest() != game->CurQuest() && !card->IsSuccess()) return card;
        return nullptr;
    }
    static void Press(engine::SceneObject* object) {
        ASSERT_NE(object, nullptr);
        auto* button = object->GetComponent<engine::ui::Button>();
        ASSERT_NE(button, nullptr);
        button->Press();
    }
    static void Press(const std::string& path) { Press(At(path)); }
    static void Tap(UIItemQuest* card) {
        ASSERT_NE(card, nullptr);
        Press(card->Owner());
    }
    static bool Shown(const std::string& path) {
        engine::SceneObject* object = At(path);
        return object && object->IsActiveInTree();
    }
    static std::string TextOf(const std::string& path) {
        auto* text = Part<engine::ui::Text>(path);
        return text ? text->GetText() : "<none>";
    }

    // The home screen's "PlayGame" button: the registry shows the quiz.
    void Open() {
        registry->ShowByKey("PanelGameplay", {});
        Frame();
    }
    // Until the cards take taps.
    void ReachAnswerStage() {
        ASSERT_TRUE(RunUntil([this] {
            UIItemQuest* card = RightCard();
            return card && card->IsActive();
        }, 60 * 20)) << LogText();
    }
    // Every position of the first level but the last stored as solved: its last question is current.
    static void SolveAllButLast(int count) {
        for (int p = 0; p < count; ++p) PrefManager::SetBool(GameController::QuestIndexKey(p), p < count - 1);
    }
    // A right answer on the last open question of the first level, through the reward clip.
    void WinFirstLevel() {
        SolveAllButLast(6);
        Open();
        ReachAnswerStage();
        Tap(RightCard());
        ASSERT_TRUE(RunUntil([] { return Shown("QuestDone/Panel/Skip"); }, 60 * 10)) << LogText();
        Press("QuestDone/Panel/Skip");
        ASSERT_TRUE(RunUntil([] { return Shown("Win/Panel"); }, 60 * 10)) << LogText();
    }

    // Plays of a clip since the test began.
    static int Plays(const std::string& clip) {
        int count = 0;
        for (auto& record : engine::AudioSource::PlayLog()) count += record.clip == clip;
        return count;
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> sent;
        for (auto& event : analytics->Events()) sent.push_back(event.ToString());
        return sent;
    }
    bool Sent(const std::string& part) const {
        for (const auto& event : Events())
            if (event.find(part) != std::string::npos) return true;
        return false;
    }

    std::shared_ptr<engine::AnalyticsStandIn> analytics;
    UIController* registry = nullptr;
    PanelGameplay* screen = nullptr;
    GameController* game = nullptr;
};

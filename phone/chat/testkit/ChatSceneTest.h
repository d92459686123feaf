#pragma once
// Test fixture: the app's shipped assets with the persistent managers and the game scene loaded,
// the chat screen pointed at an in-process loopback chat backend with the development
// certificates, and helpers that read what the chat shows, stores and plays.
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/device/AndroidRuntime.h"
#include "engine/device/AndroidSystem.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Haptics.h"
#include "engine/device/PackedFiles.h"
#include "engine/net/HttpsClient.h"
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
#include "foundation/persistence/DataManager.h"
#include "foundation/ui/UIController.h"
#include "phone/chat/PanelChat.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/Bootstrapper3rd.h"
#include "tools/chat-backend/ChatBackend.h"
#include "tools/chat-backend/DevCerts.h"

class ChatSceneTest : public engine::EngineTest {
protected:
    struct Bubble {
        std::string text;
        bool mine;
        bool operator==(const Bubble&) const = default;
        friend std::ostream& operator<<(std::ostream& os, const Bubble& b) {
            return os << (b.mine ? "me: " : "them: ") << b.text;
        }
    };

    void SetUp() override {
        EngineTest::SetUp();
        engine::AndroidRuntime::Reset();
        ASSERT_TRUE(tools::DevCerts::Available())
            << "no development certificates in " << tools::DevCerts::Folder() << "; run tools/make-dev-certs.sh";
        backend = std::make_unique<tools::ChatBackend>(tools::DevCerts::Backend());
        UseBackend(backend->BaseUrl());
        engine::PackedFiles::SetFolder(tools::DevCerts::Folder());
        engine::DeviceInfo::SetUniqueIdentifier(kDeviceId);
        ASSERT_EQ(engine::AssetFolder::Load(std::string(RINGLET_SOURCE_DIR) + "/assets"), 0);
        LoadGameScene();
        // The folder and the game scene also hold the games' assets and objects, whose types this
        // program does not link; what the chat tests count starts here.
        Logged().Clear();
    }
    void TearDown() override {
        // The shared client first: nothing may call back once the backend and the scene are gone.
        engine::HttpsClient::ResetShared();
        backend.reset();
        engine::BuildList::Clear();
        engine::PackedResources::Clear();
        engine::PackedFiles::Reset();
        engine::DeviceInfo::Reset();
        engine::AnalyticsSdk::Reset();
        EngineTest::TearDown();
        engine::AndroidRuntime::Reset();
    }

    // The settings as the host hands them over, with short time-outs for the tests.
    static void UseBackend(const std::string& url) {
        engine::Settings::Replace({{"chat",
                                    {{"url", url},
                                     {"certificateFile", "cert.pfx"},
                                     {"passwordEnv", "RINGLET_CERT_PASSWORD"},
                                     {"passwordFile", tools::DevCerts::Path("cert-password")},
                                     {"caFile", tools::DevCerts::Path("ca.pem")},
                                     {"connectTimeout", 2},
                                     {"totalTimeout", 5}}},
                                   {"footageBaseUrl", "https://footage.example.invalid/test-brelt-call/"},
                                   {"attribution", {{"devKeyEnv", "RINGLET_CHAT_TEST_ATTRIBUTION_KEY"}}}});
        ::setenv("RINGLET_CHAT_TEST_ATTRIBUTION_KEY", "chat-test-key", 1);
    }

    void LoadGameScene() {
        // The services object as the host starts it, with the analytics stand-in the tests read
        // and a mediation network that has its key.
        analytics = std::make_shared<engine::AnalyticsStandIn>();
        engine::AnalyticsSdk::Set(analytics);
        engine::MediationSettings mediation;
        mediation.sdkKey = "chat-test-key";
        engine::MediationSdk::Set(std::make_shared<engine::MediationStandIn>(mediation));
        Bootstrapper3rd::Execute();
        // Each load happens at a frame boundary; the second waits for the first.
        engine::SceneLoading::LoadScene("PersistentManagers");
        ASSERT_TRUE(RunUntil([] { return engine::SceneLoading::GetSceneByName("PersistentManagers").IsValid(); }, 10));
        engine::SceneLoading::LoadScene("Game", engine::SceneLoadMode::Additive);
        ASSERT_TRUE(RunUntil([] { return engine::SceneLoading::GetSceneByName("Game").IsValid(); }, 10)) << LogText();
        engine::SceneLoading::SetActiveScene(engine::SceneLoading::GetSceneByName("Game"));
        // Game time stands still while the ads start-up gathers consent, as at every start.
        ASSERT_TRUE(RunUntil([] { return engine::Time::Scale() > 0; }, 60 * 40)) << LogText();
        chat = UIController::I() ? UIController::I()->Get<PanelChat>() : nullptr;
        data = DataManager::I();
        ASSERT_NE(chat, nullptr) << LogText();
        ASSERT_NE(data, nullptr) << LogText();
    }

    // Everything logged, to say why a set-up failed.
    std::string LogText() {
        std::string text;
        for (const auto& entry : Logged().Entries()) text += entry.text + "\n";
        return text;
    }

    static CharacterInfoSO* Character(const std::string& name) {
        return dynamic_cast<CharacterInfoSO*>(engine::World::Get().FindAsset(name));
    }

    // What a screen that opens the chat does.
    void Open(CharacterInfoSO* character) {
        chat->Init(character, nullptr);
        UIController::I()->Show<PanelChat>();
        Frame();
    }

    static engine::SceneObject* At(const std::string& path) { return engine::ui::UIHierarchy::FindByPath(path); }

    // The bubbles shown, top to bottom.
    std::vector<Bubble> Bubbles() const {
        std::vector<Bubble> shown;
        auto* area = At("Canvas/PanelChat/ChatView/Viewport/ChatPanel");
        for (int i = 0; area && i < area->GetTransform()->ChildCount(); ++i) {
            auto* go = area->GetTransform()->GetChild(i)->Owner();
            if (!go->IsActiveSelf()) continue;
            auto* bubble = go->GetComponent<UIChatMessageGPT>();
            // The user's bubbles stand at the right.
            shown.push_back({bubble->Content()->GetText(), bubble->MessageBounds()->AnchorMin().x == 1});
        }
        return shown;
    }
    // The chips shown, in order.
    std::vector<std::string> Chips() const {
        std::vector<std::string> shown;
        auto* row = At("Canvas/PanelChat/SuggestionView/Viewport/SuggestionPanel");
        for (int i = 0; row && i < row->GetTransform()->ChildCount(); ++i) {
            auto* go = row->GetTransform()->GetChild(i)->Owner();
            if (go->IsActiveSelf()) shown.push_back(go->GetComponent<SuggestionUI>()->GetText());
        }
        return shown;
    }
    SuggestionUI* Chip(const std::string& question) const {
        auto* row = At("Canvas/PanelChat/SuggestionView/Viewport/SuggestionPanel");
        for (int i = 0; row && i < row->GetTransform()->ChildCount(); ++i) {
            auto* go = row->GetTransform()->GetChild(i)->Owner();
            auto* chip = go->GetComponent<SuggestionUI>();
            if (go->IsActiveSelf() && chip->GetText() == question) return chip;
        }
        return nullptr;
    }
    // A tap on the chip's button.
    void Tap(SuggestionUI* chip) {
        ASSERT_NE(chip, nullptr);
        chip->Owner()->GetComponent<engine::ui::Button>()->Press();
    }

    // The stored lines of a character.
    std::vector<Bubble> Stored(const CharacterInfoSO* character) const {
        std::vector<Bubble> lines;
        auto& chats = data->SaveData().ChatDataDict;
        if (auto it = chats.find(character->Id()); it != chats.end())
            for (auto& line : it->second.MsgDatas) lines.push_back({line.message, line.isMine});
        return lines;
    }

    // Plays of a clip since the test began.
    static int Plays(const std::string& clip) {
        int count = 0;
        for (auto& record : engine::AudioSource::PlayLog()) count += record.clip == clip;
        return count;
    }
    // The analytics events sent, as "Name(param=value)".
    std::vector<std::string> Events() const {
        std::vector<std::string> sent;
        for (auto& event : analytics->Events()) sent.push_back(event.ToString());
        return sent;
    }
    static int LightHaptics() {
        int count = 0;
        for (auto& call : engine::Haptics::Calls()) count += call.preset == engine::HapticPreset::LightImpact;
        return count;
    }

    // Runs frames while the backend answers over a real connection: bounded by real time, since
    // the network does not follow the test clock.
    bool FramesUntil(const std::function<bool()>& done, std::chrono::milliseconds wait = std::chrono::seconds(8)) {
        auto end = std::chrono::steady_clock::now() + wait;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Frames for a real-time while, so that anything still on its way has every chance to arrive.
    void FramesFor(std::chrono::milliseconds wait) { FramesUntil([] { return false; }, wait); }

    static constexpr const char* kDeviceId = "device 7/\xC3\xBC";
    std::unique_ptr<tools::ChatBackend> backend;
    std::shared_ptr<engine::AnalyticsStandIn> analytics;
    PanelChat* chat = nullptr;
    DataManager* data = nullptr;
};

#pragma once
// Test fixture: the game scene as the chat tests load it, with the call screens, footage for the
// characters' first clips, the camera behind its permission as on the phone, and helpers that
// ring, read and tap the call screens.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Settings.h"
#include "engine/device/Haptics.h"
#include "engine/device/Permissions.h"
#include "engine/loop/FrameHooks.h"
#include "engine/media/CameraFeed.h"
#include "engine/media/FootageCatalog.h"
#include "engine/object/Find.h"
#include "engine/ui/UIDriver.h"
#include "phone/calls/PanelEndCall.h"
#include "phone/calls/PanelIncomingCall.h"
#include "phone/calls/PanelVideoCall.h"
#include "phone/calls/PanelVideoCallContact.h"
#include "phone/characters/CharacterConfig.h"
#include "phone/chat/testkit/ChatSceneTest.h"
#include "services/rating/RateManager.h"

class CallSceneTest : public ChatSceneTest {
protected:
    // Every first clip of a character lasts this long on the test's footage server.
    static constexpr double kClipSeconds = 20;

    void SetUp() override {
        ChatSceneTest::SetUp();
        if (HasFatalFailure()) return;
        // The answers of earlier tests are held process-wide.
        engine::Permissions::Reset();
        _permissionHook = engine::FrameHooks::Add(engine::FramePhase::Queue, [] { engine::Permissions::OnFrame(); });
        engine::CameraFeed::SetPermissionCheck(
            [] { return engine::Permissions::HasUserAuthorized(engine::Permissions::kCamera); });
        for (auto& character : CharacterConfig::I()->CharacterInfoCalls())
            for (auto& clip : character->VideoLinks()) AddClip(clip, kClipSeconds);
        registry = UIController::I();
        list = registry->Get<PanelVideoCallContact>();
        ringing = registry->Get<PanelIncomingCall>();
        call = registry->Get<PanelVideoCall>();
        ended = registry->Get<PanelEndCall>();
        ASSERT_TRUE(list && ringing && call && ended) << LogText();
        // The home screen comes first; its video-call button opens the list.
        registry->Show<PanelVideoCallContact>();
        Run(0.5);
        orla = Character("Orla");
        tamsin = Character("Tamsin");
        ASSERT_TRUE(orla && tamsin);
        // The rating pop-up that the call-ended screen asks for would cover the screens.
        KX::Rate::RateManager::SetIsRated(true);
        engine::AudioSource::ClearPlayLog();
        engine::Haptics::Reset();
        MarkEvents();
        Logged().Clear();
    }
    void TearDown() override {
        engine::FrameHooks::Remove(_permissionHook);
        engine::Permissions::Reset();
        engine::FootageCatalog::Clear();
        ChatSceneTest::TearDown();
    }

    static std::string RootUrl() { return engine::Settings::GetString("footageBaseUrl"); }
    static void AddClip(const std::string& clip, double seconds) {
        engine::Footage footage;
        footage.duration = seconds;
        engine::FootageCatalog::Add(RootUrl() + clip, footage);
    }

    // What the fake incoming calls do: remember the screen shown, set the caller, ring.
    void RingAsFakeCall(CharacterInfoSO* caller) {
        registry->SetPrePanel();
        ringing->Setup(caller);
        registry->Show<PanelIncomingCall>();
        Frame();
    }
    // A tap at the control, as a finger would: it must show and take the touch.
    void Tap(const std::string& path) {
        auto result = driver.Click(path);
        ASSERT_TRUE(result) << path << ": " << result.message;
        Frame();
    }
    void Accept() { Tap("Canvas/PanelIncomingCall/Accept"); }
    void Decline() { Tap("Canvas/PanelIncomingCall/Decline"); }
    void HangUp() { Tap("Canvas/PanelVideoCall/Buttons/HangUp"); }
    void BackFromEnd() { Tap("Canvas/PanelEndCall/Back"); }
    // From the list: the cell of the character, rung and answered.
    void CallFromList(CharacterInfoSO* character) {
        Tap(CellPath(character));
        Accept();
    }
    std::string CellPath(const CharacterInfoSO* character) const {
        const auto& cells = list->Cells();
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i]->Character() == character) return "Canvas/PanelVideoCallContact/Grid/Cell" + std::to_string(i + 1);
        ADD_FAILURE() << "no cell shows " << character->Name();
        return {};
    }

    // The screens shown now, by type, in hierarchy order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (auto* panel : engine::FindAll<PanelBase>(true))
            if (panel->IsShow()) shown.push_back(panel->GetType().fullName);
        return shown;
    }
    // Whether a ringtone plays on any source now.
    static bool RingtonePlays() {
        for (auto* source : engine::FindAll<engine::AudioSource>(true))
            if (source->IsPlaying() && source->Clip() && source->Clip()->GetName() == "ring") return true;
        return false;
    }
    void MarkEvents() { _eventMark = analytics->Events().size(); }
    // The analytics events sent since the mark, as "Name(param=value)".
    std::vector<std::string> NewEvents() const {
        std::vector<std::string> sent;
        for (std::size_t i = _eventMark; i < analytics->Events().size(); ++i) sent.push_back(analytics->Events()[i].ToString());
        return sent;
    }
    static int Vibrations() {
        int count = 0;
        for (auto& c : engine::Haptics::Calls()) count += c.kind == engine::HapticCall::Kind::Constant;
        return count;
    }
    static engine::ui::Text* TextAt(const std::string& path) { return At(path)->GetComponent<engine::ui::Text>(); }
    std::string Timer() const { return TextAt("Canvas/PanelVideoCall/Header/Timer")->GetText(); }
    engine::VideoPlayer* Player() const { return call->Owner()->GetComponent<engine::VideoPlayer>(); }
    static bool Active(const std::string& path) { return At(path)->IsActiveInTree(); }

    UIController* registry = nullptr;
    PanelVideoCallContact* list = nullptr;
    PanelIncomingCall* ringing = nullptr;
    PanelVideoCall* call = nullptr;
    PanelEndCall* ended = nullptr;
    CharacterInfoSO* orla = nullptr;
    CharacterInfoSO* tamsin = nullptr;
    engine::ui::UIDriver driver;

private:
    int _permissionHook = 0;
    std::size_t _eventMark = 0;
};

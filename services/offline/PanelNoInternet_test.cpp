#include "services/offline/PanelNoInternet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/device/AndroidRuntime.h"
#include "engine/device/AndroidSystem.h"
#include "engine/device/JavaInstance.h"
#include "engine/device/Reachability.h"
#include "engine/object/Documents.h"
#include "engine/object/Find.h"
#include "engine/object/World.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/core/QuizGate.h"
#include "foundation/persistence/GamePlayManager.h"
#include "foundation/ui/UIController.h"
#include "services/ads/testkit/AdsSceneTest.h"

namespace {

using engine::Connectivity;
using engine::Reachability;

// The video-call screen as the offline panel reaches it: by its type name through the registry.
// Its hang-up ends the call by hiding the screen, as the real one does.
class VideoCallScreenStandIn : public PanelBase {
    RINGLET_TYPE(VideoCallScreenStandIn, PanelBase)
public:
    void HangingUp_OnClick() {
        ++hangUps;
        Hide();
    }
    int hangUps = 0;
};

// The quiz as its controller answers the gate: pausing moves the game state.
class QuizStandIn : public IQuizControl {
public:
    void PauseGame(bool pause) override {
        // The log keeps the order of requests: {true, false} is a pause followed by a resume.
        calls.push_back(pause);
        // The state has to move here, because Hide asks for a resume only when it finds the game
        // in Pause.
        GamePlayManager::I()->StateGame(pause ? TypeStateGame::Pause : TypeStateGame::Playing);
    }
    std::vector<bool> calls;
};

}  // namespace

// The registered name, not the class name, is what the scene document and the panel's registry
// lookup use, so it must equal kVideoCallPanel, and the method's name must equal kHangUpMethod.
RINGLET_DEFINE_TYPE(VideoCallScreenStandIn, "PanelVideoCall") {
    type.Method("HangingUp_OnClick", &VideoCallScreenStandIn::HangingUp_OnClick);
}

namespace {

class PanelNoInternetTest : public AdsSceneTest {
protected:
    void SetUp() override {
        AdsSceneTest::SetUp();
        engine::AndroidRuntime::Reset();
        // The ids tie the panel to its parts: 2 is the content, 3 the OK button. The content
        // starts inactive to agree with _isShow being false, and it is a child of the panel's
        // object, so switching it off leaves the panel's own Update running.
        const nlohmann::json objects = nlohmann::json::parse(R"([
            {"name": "Managers", "components": [{"type": "GamePlayManager"}]},
            {"name": "Canvas", "rect": true, "components": [{"type": "UIController"}], "children": [
                {"name": "PanelVideoCall", "rect": true, "components": [
                    {"type": "engine.ui.CanvasGroup", "fields": {"interactable": false}},
                    {"type": "PanelVideoCall"}]}]},
            {"name": "NoInternet", "components": [
                {"type": "PanelNoInternet", "fields": {"_content": {"ref": 2}, "_btnOk": {"ref": 3}}}], "children": [
                {"name": "Content", "id": 2, "active": false, "rect": true, "children": [
                    {"name": "Ok", "rect": true, "components": [{"type": "engine.ui.Button", "id": 3}]}]}]}
        ])");
        engine::Documents::LoadScene({{"objects", objects}}, *engine::World::Get().ActiveScene(), "offline");
        panel = engine::FindFirst<PanelNoInternet>();
        call = engine::FindFirst<VideoCallScreenStandIn>();
        game = GamePlayManager::I();
        ASSERT_TRUE(panel && call && game);
        QuizGate::Install(&quiz);
        // One frame runs before the test body, so the loaded components have started.
        Frame();
    }
    void TearDown() override {
        // The gate was given the address of a member of this fixture, so it is withdrawn before
        // the fixture is destroyed.
        QuizGate::Uninstall(&quiz);
        engine::AndroidRuntime::Reset();
        AdsSceneTest::TearDown();
    }

    // Judges the content by the OK button beneath it, which is active in the tree only while its
    // parent is. The search takes in inactive objects, as otherwise a hidden panel would look like
    // a missing button.
    bool ContentShown() const {
        for (auto* button : engine::FindAll<engine::ui::Button>(true))
            if (button->Owner()->GetName() == "Ok") return button->Owner()->IsActiveInTree();
        ADD_FAILURE() << "no OK button";
        return false;
    }
    engine::ui::Button* Ok() const {
        for (auto* button : engine::FindAll<engine::ui::Button>(true))
            if (button->Owner()->GetName() == "Ok") return button;
        return nullptr;
    }
    // The frame after the change lets the panel's Update see it, so callers can check the result
    // at once.
    void GoOffline() {
        Reachability::Set(Connectivity::Offline);
        Frame();
    }
    void GoOnline(Connectivity how = Connectivity::LocalNetwork) {
        Reachability::Set(how);
        Frame();
    }
    void StartCall() {
        call->Show();
        ASSERT_TRUE(call->IsShow());
    }
    // The mediation network failed its start, so that a re-start attempt shows in its calls.
    void FailMediationStart() {
        mediation->ScriptStart({engine::MediationStartOutcome::Failed, engine::SdkDelay::Frames(1)});
        ads->Init();
        // The scripted failure arrives one frame after the start; two frames are run so that it is
        // in before the check.
        Frame();
        Frame();
        ASSERT_FALSE(mediation->IsInitialized());
    }

    QuizStandIn quiz;
    PanelNoInternet* panel = nullptr;
    VideoCallScreenStandIn* call = nullptr;
    GamePlayManager* game = nullptr;
};

TEST_F(PanelNoInternetTest, WithTheSwitchOffBeingOfflineChangesNothingWhateverTheScreen) {
    SetRemote(EnumRemoteVariable::offline_play_on_off, false);
    StartCall();
    // A call and a running level are both set up, so either effect of Show would be noticed if the
    // flag were ignored.
    game->StateGame(TypeStateGame::Playing);
    GoOffline();
    Run(1);
    EXPECT_FALSE(panel->IsShow());
    EXPECT_FALSE(ContentShown());
    EXPECT_EQ(call->hangUps, 0);
    EXPECT_TRUE(call->IsShow());
    EXPECT_TRUE(quiz.calls.empty());
    EXPECT_EQ(game->StateGame(), TypeStateGame::Playing);
}

TEST_F(PanelNoInternetTest, GoingOfflineDuringAVideoCallEndsTheCallOnceAndComingBackDoesNotRestoreIt) {
    SetRemote(EnumRemoteVariable::offline_play_on_off, true);
    StartCall();
    GoOffline();
    EXPECT_TRUE(panel->IsShow());
    EXPECT_TRUE(ContentShown());
    EXPECT_EQ(call->hangUps, 1);
    EXPECT_FALSE(call->IsShow());
    // Many updates pass while the device is still offline; a count that stays at 1 shows that the
    // hang-up belongs to the transition.
    Run(2);
    EXPECT_EQ(call->hangUps, 1) << "the panel stays, and the call is not ended again";
    GoOnline();
    Run(1);
    EXPECT_FALSE(panel->IsShow());
    EXPECT_FALSE(ContentShown());
    EXPECT_EQ(call->hangUps, 1);
    EXPECT_FALSE(call->IsShow());
    EXPECT_TRUE(quiz.calls.empty()) << "no level was playing";
}

TEST_F(PanelNoInternetTest, AQuizLevelPausesOfflineAndResumesOnlyIfItIsStillPaused) {
    SetRemote(EnumRemoteVariable::offline_play_on_off, true);
    struct Case {
        const char* name;
        TypeStateGame stateWhileOffline;  // what the game did meanwhile; None: nothing
        std::vector<bool> calls;
        TypeStateGame stateAfter;
    };
    // In the first case Show logs true and sets Pause, then Hide finds Pause and logs false, which
    // gives {true, false} and Playing. In the other two the state is moved by hand while offline,
    // Hide finds no Pause, and the log stays {true}.
    const Case cases[] = {
        {"still paused", TypeStateGame::None, {true, false}, TypeStateGame::Playing},
        {"resumed meanwhile", TypeStateGame::Playing, {true}, TypeStateGame::Playing},
        {"lost meanwhile", TypeStateGame::GameOver, {true}, TypeStateGame::GameOver},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the log is emptied and the level set running again. The
        // previous case ended online, which leaves the panel hidden.
        quiz.calls.clear();
        game->StateGame(TypeStateGame::Playing);
        GoOffline();
        ASSERT_TRUE(panel->IsShow());
        EXPECT_EQ(quiz.calls, std::vector<bool>{true});
        EXPECT_EQ(game->StateGame(), TypeStateGame::Pause);
        Run(1);
        EXPECT_EQ(quiz.calls, std::vector<bool>{true}) << "paused once";
        if (c.stateWhileOffline != TypeStateGame::None) game->StateGame(c.stateWhileOffline);
        GoOnline(Connectivity::MobileData);
        EXPECT_FALSE(panel->IsShow());
        EXPECT_EQ(quiz.calls, c.calls);
        EXPECT_EQ(game->StateGame(), c.stateAfter);
    }
}

TEST_F(PanelNoInternetTest, OnAnyOtherScreenOnlyThePanelShowsAndItsHideStillTriesTheAdNetworksAgain) {
    SetRemote(EnumRemoteVariable::offline_play_on_off, true);
    FailMediationStart();
    for (TypeStateGame state : {TypeStateGame::None, TypeStateGame::Lobby, TypeStateGame::GameWin}) {
        SCOPED_TRACE(static_cast<int>(state));
        // The failure is scripted again for each pass, so that the restart made by Hide fails too
        // and the next pass has a failed start to retry.
        mediation->ScriptStart({engine::MediationStartOutcome::Failed, engine::SdkDelay::Frames(1)});
        // The count is taken before the outage, so exactly one more start must come from this
        // pass's Hide.
        const int startsBefore = MediationCalls("InitializeSdk");
        game->StateGame(state);
        GoOffline();
        EXPECT_TRUE(panel->IsShow());
        EXPECT_TRUE(ContentShown());
        GoOnline();
        EXPECT_FALSE(ContentShown());
        EXPECT_EQ(MediationCalls("InitializeSdk"), startsBefore + 1);
        EXPECT_EQ(game->StateGame(), state);
        // Lets the scripted failure arrive before the next pass begins.
        Frame();
        Frame();
        ASSERT_FALSE(mediation->IsInitialized());
    }
    EXPECT_TRUE(quiz.calls.empty());
    EXPECT_EQ(call->hangUps, 0);
}

TEST_F(PanelNoInternetTest, OnlyTheConnectionHidesThePanelNotTheRemoteSwitch) {
    SetRemote(EnumRemoteVariable::offline_play_on_off, true);
    // Both kinds of connection must hide the panel, since it tests just for not being offline.
    for (Connectivity back : {Connectivity::MobileData, Connectivity::LocalNetwork}) {
        SCOPED_TRACE(Reachability::ToString(back));
        GoOffline();
        ASSERT_TRUE(panel->IsShow());
        SetRemote(EnumRemoteVariable::offline_play_on_off, false);
        Run(1);
        EXPECT_TRUE(panel->IsShow()) << "the switch turned off does not hide it";
        GoOnline(back);
        EXPECT_FALSE(panel->IsShow());
        // The flag goes back on for the next pass, where the panel would otherwise not show.
        SetRemote(EnumRemoteVariable::offline_play_on_off, true);
    }
}

TEST_F(PanelNoInternetTest, TheOkButtonOpensTheWifiSettingsAndReleasesEveryHandleAlsoWhenTheCallFails) {
    SetRemote(EnumRemoteVariable::offline_play_on_off, true);
    GoOffline();
    ASSERT_NE(Ok(), nullptr);
    // The press runs through the listener added in OnCreate, so the button's wiring is tested
    // along with the call.
    Ok()->Press();
    auto intents = engine::AndroidSystem::IntentsStarted();
    ASSERT_EQ(intents.size(), 1u);
    EXPECT_EQ(intents[0].action, "android.settings.WIFI_SETTINGS");
    auto starts = engine::AndroidRuntime::CallsTo("startActivity");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].target, engine::AndroidSystem::Activity()->Describe());
    // The player class, the activity and the intent must all have been released by now.
    EXPECT_EQ(engine::AndroidRuntime::LiveHandles(), 0);
    Frame();
    EXPECT_TRUE(panel->IsShow()) << "the panel stays until the connection returns";

    struct Failure {
        const char* className;
        const char* member;
        const char* exception;
    };
    // The two failures strike at different depths: startActivity throws while both the activity
    // and the intent are held, the constructor while the activity alone is. Neither may leave a
    // handle behind.
    const Failure failures[] = {
        {engine::AndroidSystem::kActivityClass, "startActivity", "android.content.ActivityNotFoundException"},
        {"android.content.Intent", engine::AndroidRuntime::kConstructor, "java.lang.SecurityException"},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.exception);
        // Drops the throw scripted by the previous case and the intents recorded so far, so the
        // empty list below speaks for this case.
        engine::AndroidRuntime::Reset();
        engine::AndroidRuntime::SetThrow(f.className, f.member, f.exception, "refused");
        // Emptied so that a warning found afterwards comes from this press.
        Logged().Clear();
        Ok()->Press();
        EXPECT_EQ(engine::AndroidRuntime::LiveHandles(), 0);
        EXPECT_TRUE(engine::AndroidSystem::IntentsStarted().empty());
        EXPECT_TRUE(Logged().Contains(engine::LogLevel::Warning,
                                      std::string("PanelNoInternet: the Wi-Fi settings could not be opened: ") +
                                          f.exception + ": refused"))
            << ::testing::PrintToString(Logged().Texts(engine::LogLevel::Warning));
        Frame();
        EXPECT_TRUE(panel->IsShow());
    }
}

}  // namespace

/*
 * Runs the scene loader against real event channels and scenes built from JSON, with a fake in
 * place of the ads. The fixture writes down fades, loading screen switches and the ready event
 * with their game time, and the tests compare the order, the count and the gaps of these entries.
 * A test enters either through the Init scene, which leads to a game request by itself, or by
 * loading Managers alone and raising a channel by hand. Ready marks the end of a request, so the
 * event list has to be cleared before the next one.
 */
#include "foundation/scenes/SceneLoader.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/testkit/EngineTest.h"
#include "engine/ui/Image.h"
#include "foundation/core/AdsGate.h"
#include "foundation/core/Static.h"
#include "foundation/scenes/InitializationLoader.h"

namespace {

using engine::Documents;
using nlohmann::json;

// Answers with values the test sets and records the argument of each ShowAOA call, so an empty
// list means the ad was never asked for.
struct FakeAds : IAdsGate {
    bool canShow = false;
    int starts = 0;
    std::vector<bool> shown;
    bool IsCanShowAOA() override { return canShow; }
    int CountOpenGame() override { return starts; }
    void ShowAOA(bool first) override { shown.push_back(first); }
};

class SceneLoaderTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::BuildList::Clear();
        std::vector<std::pair<std::string, json>> assets;
        // The channels are assets shared by name: the loader in the Managers scene, the Init scene
        // and the test itself all reach the same objects.
        for (auto name : {"LoadGame", "LoadMenu"}) assets.push_back({name, {{"type", "LoadEventChannelSO"}, {"name", name}}});
        assets.push_back({"Fade", {{"type", "FadeChannelSO"}, {"name", "Fade"}}});
        assets.push_back({"Toggle", {{"type", "BoolEventChannelSO"}, {"name", "Toggle"}}});
        assets.push_back({"Ready", {{"type", "VoidEventChannelSO"}, {"name", "Ready"}}});
        // Two names are in play: the asset is called GameScene, while its sceneReference holds
        // Game, the name in the build list. Assets are looked up by the first, loaded scenes by
        // the second.
        for (auto name : {"Init", "Managers", "Common", "Game", "Menu"})
            assets.push_back({name, {{"type", "GameSceneSO"}, {"name", std::string(name) + "Scene"},
                                     {"fields", {{"sceneReference", {{"sceneName", name}}}}}}});
        Documents::LoadAssets(assets);
        auto ref = [](const char* n) { return json{{"asset", n}}; };
        // Holds the loader and a curtain image. The id 21 ties FadeManager's _imageComponent to
        // the Image beside it, so fades raised on the Fade channel change a real colour that a
        // test can read.
        json managers = {{"objects", json::array({{{"name", "SceneLoader"},
            {"components", json::array({{{"type", "SceneLoader"}, {"fields", {
                {"_gamecommonScene", ref("CommonScene")}, {"_loadGamePlay", ref("LoadGame")},
                {"_loadMenu", ref("LoadMenu")}, {"_fadeChannelSO", ref("Fade")},
                {"_toggleLoadingScreen", ref("Toggle")}, {"_onSceneReady", ref("Ready")}}}}})}},
            {{"name", "Canvas"}, {"rect", true}, {"components", json::array({{{"type", "engine.ui.Canvas"}}})},
             {"children", json::array({{{"name", "Curtain"}, {"rect", true}, {"components", json::array({
                 {{"type", "engine.ui.Image"}, {"id", 21}},
                 {{"type", "FadeManager"}, {"fields", {{"_fadeChannelSO", ref("Fade")}, {"_imageComponent", {{"ref", 21}}}}}}})}}})}}})}};
        json init = {{"objects", json::array({{{"name", "Init"},
            {"components", json::array({{{"type", "InitializationLoader"}, {"fields", {
                {"_managersScene", ref("ManagersScene")}, {"_gamePlayScene", ref("GameScene")},
                {"_loadEventChannelSO", ref("LoadGame")}}}}})}}})}};
        engine::BuildList::Add("Init", [init](engine::Scene& s) { Documents::LoadScene(init, s, "init"); });
        engine::BuildList::Add("Managers", [managers](engine::Scene& s) { Documents::LoadScene(managers, s, "managers"); });
        for (auto name : {"Common", "Game", "Menu"})
            engine::BuildList::Add(name, [this, name](engine::Scene&) {
                // Counts how often the scene was built, which shows whether a request loaded it
                // again or kept it.
                ++builds[name];
                engine::SceneObject::Create(std::string(name) + "Root");
            });

        // The listeners are attached before any scene is loaded, so the first request is recorded
        // from its first event.
        Channel<FadeChannelSO>("Fade")->OnEventRaised += [this](bool in, float d, engine::Color) {
            Note(engine::Format(in ? "fade in {0}" : "fade out {0}", d));
        };
        Channel<BoolEventChannelSO>("Toggle")->OnEventRaised += [this](bool on) { Note(on ? "screen on" : "screen off"); };
        Channel<VoidEventChannelSO>("Ready")->OnEventRaised += [this] {
            Note("ready, active " + engine::World::Get().ActiveScene()->GetName());
        };
        AdsGate::Install(&ads);
    }
    void TearDown() override {
        engine::BuildList::Clear();
        EngineTest::TearDown();
    }
    // Gives null when the asset is absent or has another type.
    template <class T>
    T* Channel(const char* name) { return dynamic_cast<T*>(engine::World::Get().FindAsset(name)); }
    // An entry reads like "0.27 screen on": seconds since start with two decimals, a space, then
    // the event. Tests read the time with stod, which stops at the space, and cut the first five
    // characters to get the event. That cut fits times below 10 s only.
    void Note(const std::string& what) {
        events.push_back(engine::Format("{0:F2} {1}", engine::Time::GameTimeExact() - start, what));
    }
    // Starts the clock when Init is requested, so recorded times include the loading of Init and
    // Managers. For that reason the tests compare differences between entries.
    void StartFromInit() {
        engine::SceneLoading::LoadAsync("Init");
        start = engine::Time::GameTimeExact();
    }
    // Adds the loader and the curtain without Init, so no request is made until the test raises a
    // channel.
    void LoadManagersOnly() {
        auto op = engine::SceneLoading::LoadAsync("Managers", engine::SceneLoadMode::Additive);
        RunUntil([&] { return op->IsDone(); });
    }
    // Looks at the last entry only, which is enough because the loader raises ready at the very
    // end. An old ready left in the list would end the next wait at once.
    bool Ready() const { return !events.empty() && events.back().find("ready") != std::string::npos; }
    GameSceneSO* Scene(const char* name) { return dynamic_cast<GameSceneSO*>(engine::World::Get().FindAsset(name)); }
    SceneLoader* Loader() { return engine::SceneObject::Find("SceneLoader")->GetComponent<SceneLoader>(); }
    // The events of a request, without their times.
    std::vector<std::string> Steps() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.substr(5));
        return out;
    }

    FakeAds ads;
    std::map<std::string, int> builds;
    std::vector<std::string> events;
    double start = 0;
};

TEST_F(SceneLoaderTest, InitialisationEntryFirstLoadWaitsOneSecondWithoutTheAd) {
    StartFromInit();
    bool ok = RunUntil([&] { return Ready(); }, 2000);
    ASSERT_TRUE(ok);
    // Times are of the frame that raised each request (1/60 s frames, loads take a few frames).
    ASSERT_EQ(events.size(), 7u);
    // The first entry is the screen and no fade comes before it, so the request from Init asks for
    // the loading screen without the fade.
    EXPECT_EQ(events[0].substr(5), "screen on");
    EXPECT_EQ(events[1].substr(5), "fade in 0.5");
    EXPECT_EQ(events[2].substr(5), "fade out 0.5");
    EXPECT_EQ(events[3].substr(5), "fade in 0.25");
    EXPECT_EQ(events[4].substr(5), "screen off");
    EXPECT_EQ(events[5].substr(5), "fade out 0.25");  // clears the curtain the loading screen left
    EXPECT_EQ(events[6].substr(5), "ready, active Game");
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_EQ(engine::World::Get().ActiveScene()->GetName(), "Game");
    EXPECT_FALSE(engine::SceneLoading::GetSceneByName("Init").IsValid());
    EXPECT_TRUE(engine::SceneLoading::GetSceneByName("Common").IsValid());
    // 250 ms before the load, the load itself, 1 s wait, 0.5 s after the fade in, 0.25 s after.
    double screenOn = std::stod(events[0]);
    double fadeIn = std::stod(events[1]);
    // 0.25 s before the load plus the 1 s wait make 1.25 s. The upper bound leaves 0.2 s, or 12
    // frames of 1/60 s, for the load itself.
    EXPECT_GT(fadeIn - screenOn, 1.25);
    EXPECT_LT(fadeIn - screenOn, 1.45);
}

TEST_F(SceneLoaderTest, FirstLoadWithTheAdAllowedWaitsFiveSecondsAndAsksForIt) {
    ads.canShow = true;
    ads.starts = 2;
    StartFromInit();
    ASSERT_TRUE(RunUntil([&] { return Ready(); }, 2000));
    // One entry, so the ad was asked for once, and with true.
    ASSERT_EQ(ads.shown, std::vector<bool>{true});
    double screenOn = std::stod(events[0]);
    double fadeIn = std::stod(events[1]);
    // The same sum with the longer wait: 0.25 + 5 = 5.25 s, again with 0.2 s to spare for the
    // load.
    EXPECT_GT(fadeIn - screenOn, 5.25);
    EXPECT_LT(fadeIn - screenOn, 5.45);
}

TEST_F(SceneLoaderTest, LoadingSceneEntryAndLaterRequestsNeverTakeTheFirstLoadBranch) {
    // This flag alone rules out the first-load branch, although the ad is allowed and there are
    // enough starts.
    Static::IsUseNewLoading = true;
    ads.canShow = true;
    ads.starts = 5;
    LoadManagersOnly();
    start = engine::Time::GameTimeExact();
    Channel<LoadEventChannelSO>("LoadGame")->RaiseEvent(dynamic_cast<GameSceneSO*>(engine::World::Get().FindAsset("GameScene")), false, true);
    ASSERT_TRUE(RunUntil([&] { return Ready(); }, 2000));
    // With a fade and no loading screen the loader raises one fade in, one fade out and ready; the
    // first-load branch would add two fades of 0.5 s.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].substr(5), "fade in 0.25");
    EXPECT_EQ(events[1].substr(5), "fade out 0.25");
    EXPECT_EQ(events[2].substr(5), "ready, active Game");
    EXPECT_TRUE(ads.shown.empty());

    // A reload of the same scene: the previous one is unloaded first; still no first-load branch.
    events.clear();
    Channel<LoadEventChannelSO>("LoadGame")->RaiseEvent(dynamic_cast<GameSceneSO*>(engine::World::Get().FindAsset("GameScene")), false, true);
    ASSERT_TRUE(RunUntil([&] { return Ready(); }, 2000));
    EXPECT_EQ(events.size(), 3u);
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_EQ(builds["Common"], 1);  // loaded once, kept across game requests
}

TEST_F(SceneLoaderTest, RequestWithoutScreenOrFadeStillWaitsAndMenuUnloadsTheCommonScene) {
    // The other flag that rules out the first-load branch, whose fades would spoil the count of
    // one event below.
    Static::IsColdStartup = true;  // not a first load
    LoadManagersOnly();
    start = engine::Time::GameTimeExact();
    Channel<LoadEventChannelSO>("LoadGame")->RaiseEvent(dynamic_cast<GameSceneSO*>(engine::World::Get().FindAsset("GameScene")), false, false);
    ASSERT_TRUE(RunUntil([&] { return Ready(); }, 2000));
    ASSERT_EQ(events.size(), 1u);
    // The 0.25 s delay in LoadSequence does not depend on the flags, so ready cannot come earlier
    // even with nothing to show.
    EXPECT_GE(std::stod(events[0]), 0.25);
    EXPECT_TRUE(engine::SceneLoading::GetSceneByName("Common").IsValid());
    events.clear();
    // A menu request unloads both the common scene and the game scene loaded before it, leaving
    // Menu as the active one.
    Channel<LoadEventChannelSO>("LoadMenu")->RaiseEvent(dynamic_cast<GameSceneSO*>(engine::World::Get().FindAsset("MenuScene")), false, false);
    ASSERT_TRUE(RunUntil([&] { return Ready(); }, 2000));
    EXPECT_FALSE(engine::SceneLoading::GetSceneByName("Common").IsValid());
    EXPECT_FALSE(engine::SceneLoading::GetSceneByName("Game").IsValid());
    EXPECT_EQ(engine::World::Get().ActiveScene()->GetName(), "Menu");

    // After the menu the next game request loads the common scene again.
    events.clear();
    Channel<LoadEventChannelSO>("LoadGame")->RaiseEvent(Scene("GameScene"), false, false);
    ASSERT_TRUE(RunUntil([&] { return Ready(); }, 2000));
    EXPECT_EQ(builds["Common"], 2);
    EXPECT_TRUE(engine::SceneLoading::GetSceneByName("Common").IsValid());
}

TEST_F(SceneLoaderTest, ActivationWaitEndsOnlyAtExactlyPointNine) {
    // A load that never reaches exactly 0.9 is never activated. (The common scene is loaded
    // first, so that the request's own load is the one held.)
    Static::IsColdStartup = true;
    LoadManagersOnly();
    // An ordinary request first, which brings in Common and sets it aside for the rest of the
    // test.
    Channel<LoadEventChannelSO>("LoadGame")->RaiseEvent(Scene("GameScene"), false, false);
    ASSERT_TRUE(RunUntil([&] { return Ready(); }, 2000));
    events.clear();
    // At 1/60 s a frame, the 5 s below are about 300 of these 1000000 frames, so the progress
    // stays far below 0.9.
    engine::SceneLoading::SetLoadFrames(1000000);
    Channel<LoadEventChannelSO>("LoadGame")->RaiseEvent(Scene("GameScene"), false, false);
    Run(5.0f);
    EXPECT_FALSE(Ready());
    EXPECT_FALSE(engine::SceneLoading::GetSceneByName("Game").IsValid());

    // The loader is shown progress values between frames; only exactly 0.9 lets the scene activate.
    std::shared_ptr<engine::SceneOperation> op = Loader()->LoadingOperation();
    ASSERT_NE(op, nullptr);
    // The values lie on both sides of 0.9, some very close, so a test for "at least 0.9" or one
    // with a tolerance would fail here.
    for (float progress : {0.5f, 0.8999f, 0.90001f, 0.95f, 1.0f}) {
        op->SetProgress(progress);
        Frame();
        EXPECT_FALSE(op->ActivationAllowed()) << progress;
    }
    // The same float literal as in the loader's comparison, so the two are equal bit for bit.
    op->SetProgress(0.9f);
    Frame();
    EXPECT_TRUE(op->ActivationAllowed());
}

TEST_F(SceneLoaderTest, TheFirstLoadWaitsForTheAppOpenAdOnlyWhenAllowedWithTwoStartsOrMore) {
    struct Case {
        bool canShow;
        int starts;
        double wait;
        std::vector<bool> shown;
    };
    // Two starts and one start lie on either side of the limit, and nine shows that there is no
    // upper one. The last row has enough starts but no permission, so both conditions are needed.
    const Case cases[] = {{true, 2, 5.0, {true}}, {true, 9, 5.0, {true}}, {true, 1, 1.0, {}},
                          {true, 0, 1.0, {}},     {false, 2, 1.0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.canShow ? "allowed" : "not allowed") + ", starts " + std::to_string(c.starts));
        // Assigning a new value empties the record but keeps the object's address, so the pointer
        // given to AdsGate::Install in SetUp still refers to it.
        ads = FakeAds{};
        ads.canShow = c.canShow;
        ads.starts = c.starts;
        events.clear();
        StartFromInit();  // a fresh run: the start scene replaces every scene, the loader too
        // The loader is new in each round and its _isFirstLoad is false again, so the first-load
        // branch can be taken in every case.
        ASSERT_TRUE(RunUntil([&] { return Ready(); }, 2000));
        EXPECT_EQ(ads.shown, c.shown);
        // From the loading screen: 250 ms, the load (a few frames), the wait, then the fade in.
        double waited = std::stod(events[1]) - std::stod(events[0]) - 0.25;
        // With a wait of 5 s the fade in must come between 5 and 5.2 s after the first delay,
        // which cannot be confused with the 1 s case.
        EXPECT_GT(waited, c.wait);
        EXPECT_LT(waited, c.wait + 0.2);
    }
}

TEST_F(SceneLoaderTest, TheFirstLoadBranchRunsOncePerRun) {
    ads.canShow = true;
    ads.starts = 3;
    StartFromInit();
    ASSERT_TRUE(RunUntil([&] { return Ready(); }, 2000));
    ASSERT_EQ(ads.shown, std::vector<bool>{true});

    // The same request again in the same run: no wait for the ad, no 0.5 s fades.
    events.clear();
    start = engine::Time::GameTimeExact();
    // Screen on and fade off, the same flags as in the request from Init, so only the first-load
    // part can differ.
    Channel<LoadEventChannelSO>("LoadGame")->RaiseEvent(Scene("GameScene"), true, false);
    ASSERT_TRUE(RunUntil([&] { return Ready(); }, 2000));
    EXPECT_EQ(Steps(), (std::vector<std::string>{"screen on", "fade in 0.25", "screen off", "fade out 0.25", "ready, active Game"}));
    EXPECT_EQ(ads.shown, std::vector<bool>{true});
    // Two delays of 0.25 s and a few frames of loading stay below 1 s; the first-load branch would
    // add at least 1.5 s.
    EXPECT_LT(std::stod(events.back()), 1.0);
}

TEST_F(SceneLoaderTest, TheInitialisationPathEndsWithTheCurtainClear) {
    StartFromInit();
    ASSERT_TRUE(RunUntil([&] { return Ready(); }, 2000));
    auto* curtain = engine::SceneObject::Find("Curtain")->GetComponent<engine::ui::Image>();
    // Ready is raised right after the fade out is asked for, with no wait in between, so the
    // curtain is still mostly opaque here.
    EXPECT_GT(curtain->GetColor().a, 0.5f);  // clearing only now that the screens are there
    // Slightly longer than the closing fade of 0.25 s.
    Run(0.3);
    EXPECT_EQ(curtain->GetColor(), engine::Color(0, 0, 0, 0));
}

}  // namespace

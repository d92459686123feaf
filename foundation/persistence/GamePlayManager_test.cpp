/*
 * Tests the game states, the coin count and the cheats on a manager loaded from a scene document,
 * with its channels wired by asset name. SetUp creates the channels and adds a handler to each
 * that appends to one shared list, so a test can check what was raised and in which order. Load
 * then builds the managers, and tests clear the list where earlier raisings would get in the way.
 */
#include "foundation/persistence/GamePlayManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/object/Documents.h"
#include "engine/object/World.h"
#include "engine/store/SaveStore.h"
#include "engine/testkit/EngineTest.h"
#include "foundation/persistence/DataManager.h"
#include "foundation/persistence/GameCheat.h"

namespace {

using engine::Documents;
using engine::LogLevel;
using engine::World;
using nlohmann::json;

// These serve both as the asset names that the scene document refers to and as the entries
// expected in the raised list.
const char* const kVoidChannels[] = {"Ready", "Reload", "Init", "Active", "Win", "Lose", "Revive", "ChangeCoin"};

class GamePlayManagerTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : kVoidChannels) {
            auto* channel = engine::DataAsset::CreateAsset<VoidEventChannelSO>(name);
            channel->OnEventRaised += [this, name] { raised.push_back(name); };
        }
        auto* load = engine::DataAsset::CreateAsset<LoadEventChannelSO>("LoadGame");
        load->OnLoadingRequested += [this](GameSceneSO* scene, bool loadingScreen, bool fade) {
            // Puts the whole request into one text: the gameplay scene with no loading screen and
            // a fade becomes "LoadGame GameplayScene fade".
            raised.push_back("LoadGame " + (scene ? scene->GetName() : std::string("none")) + (loadingScreen ? " screen" : "") +
                             (fade ? " fade" : ""));
        };
        engine::DataAsset::CreateAsset<GameSceneSO>("GameplayScene");
    }

    // The manager as a scene wires it; withLoad false leaves the scene-load channel unset.
    GamePlayManager* Load(bool withLoad = true) {
        // A reference is only a name, so the assets made in SetUp must exist before the scene is
        // loaded.
        auto ref = [](const char* name) { return json{{"asset", name}}; };
        json fields = {{"_gameplaySceneSO", ref("GameplayScene")}, {"_onGameReady", ref("Ready")},
                       {"_onGameReload", ref("Reload")},          {"_onGameInit", ref("Init")},
                       {"_onGameActive", ref("Active")},          {"_onGameWin", ref("Win")},
                       {"_onGameLose", ref("Lose")},              {"_onGameRevive", ref("Revive")},
                       {"_onChangeCoin", ref("ChangeCoin")}};
        if (withLoad) fields["_onLoadGamePlay"] = ref("LoadGame");
        // The three components share one object, which lets the cheat test reach GameCheat through
        // the manager's GetComponent.
        json doc = {{"objects", json::array({{{"name", "Managers"},
                                              {"components", json::array({{{"type", "DataManager"}},
                                                                          {{"type", "GamePlayManager"}, {"fields", fields}},
                                                                          {{"type", "GameCheat"}}})}}})}};
        Documents::LoadScene(doc, *World::Get().ActiveScene(), "managers");
        // Stops a wiring error from passing unnoticed, since the manager silently skips a channel
        // that is unset.
        EXPECT_FALSE(Logged().ContainsSubstring(LogLevel::Error, "managers"));
        return GamePlayManager::I();
    }
    VoidEventChannelSO* Channel(const char* name) { return dynamic_cast<VoidEventChannelSO*>(World::Get().FindAsset(name)); }

    std::vector<std::string> raised;
};

TEST_F(GamePlayManagerTest, GameReadyInitialisesWhileTheManagerIsEnabled) {
    auto* game = Load();
    EXPECT_EQ(game->StateGame(), TypeStateGame::None);
    EXPECT_FALSE(game->IscanRevive());

    Channel("Ready")->RaiseEvent();
    EXPECT_EQ(game->StateGame(), TypeStateGame::Lobby);
    EXPECT_TRUE(game->IscanRevive());
    // "Ready" comes first because the fixture added its handler in SetUp, before the manager was
    // enabled and added its own. "Init" is raised from within that second handler.
    EXPECT_EQ(raised, (std::vector<std::string>{"Ready", "Init"}));

    game->StateGame(TypeStateGame::Playing);
    // Disabling removes the manager's handler, so the next Ready reaches only the fixture and the
    // state stays Playing.
    game->SetEnabled(false);
    raised.clear();
    Channel("Ready")->RaiseEvent();
    EXPECT_EQ(game->StateGame(), TypeStateGame::Playing);
    EXPECT_EQ(raised, (std::vector<std::string>{"Ready"}));
}

TEST_F(GamePlayManagerTest, MovesChangeTheStateAndRaiseTheirChannelOnlyWhereAllowed) {
    using S = TypeStateGame;
    struct Case {
        S from;
        void (GamePlayManager::*move)();
        const char* moveName;
        S to;
        std::vector<std::string> raised;
    };
    // Rows with an empty list are refused moves, where the state must stay as it was. GameWin and
    // GameOver are refused even from Pause, while StartGame, Revive and InitGame check no state.
    const Case cases[] = {
        {S::Lobby, &GamePlayManager::StartGame, "StartGame", S::Playing, {"Active"}},
        {S::GameOver, &GamePlayManager::StartGame, "StartGame", S::Playing, {"Active"}},
        {S::Playing, &GamePlayManager::GameWin, "GameWin", S::GameWin, {"Win"}},
        {S::GameWin, &GamePlayManager::GameWin, "GameWin", S::GameWin, {}},
        {S::Lobby, &GamePlayManager::GameWin, "GameWin", S::Lobby, {}},
        {S::Pause, &GamePlayManager::GameWin, "GameWin", S::Pause, {}},
        {S::Playing, &GamePlayManager::GameOver, "GameOver", S::GameOver, {"Lose"}},
        {S::GameOver, &GamePlayManager::GameOver, "GameOver", S::GameOver, {}},
        {S::None, &GamePlayManager::GameOver, "GameOver", S::None, {}},
        {S::Pause, &GamePlayManager::GameOver, "GameOver", S::Pause, {}},
        {S::Lobby, &GamePlayManager::Revive, "Revive", S::Playing, {"Revive"}},
        {S::GameOver, &GamePlayManager::Revive, "Revive", S::Playing, {"Revive"}},
        {S::Playing, &GamePlayManager::InitGame, "InitGame", S::Lobby, {"Init"}},
    };
    auto* game = Load();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.moveName) + " from " + std::to_string(static_cast<int>(c.from)));
        // The setter raises nothing and accepts any state, so one manager can serve all rows
        // whatever state the row before left.
        game->StateGame(c.from);
        raised.clear();
        (game->*c.move)();
        EXPECT_EQ(game->StateGame(), c.to);
        EXPECT_EQ(raised, c.raised);
    }
}

TEST_F(GamePlayManagerTest, ReviveUsesUpTheReviveWithoutCheckingItUntilTheNextInit) {
    auto* game = Load();
    game->InitGame();
    game->Revive();
    EXPECT_FALSE(game->IscanRevive());
    // Leaves Playing, so that the second revive has a visible change to make.
    game->StateGame(TypeStateGame::GameOver);
    raised.clear();
    game->Revive();  // a second revive is not refused
    EXPECT_EQ(game->StateGame(), TypeStateGame::Playing);
    EXPECT_EQ(raised, (std::vector<std::string>{"Revive"}));
    game->InitGame();
    EXPECT_TRUE(game->IscanRevive());
}

TEST_F(GamePlayManagerTest, CoinLivesInTheSaveRecordAndEveryWriteRaisesItsChannel) {
    auto* game = Load();
    auto* data = DataManager::I();
    // Written straight into the record, past COIN, so this raises nothing. The two entries
    // expected below come from the two COIN calls, the first of which repeats the value 40.
    data->SaveData().Coin = 40;
    EXPECT_EQ(game->COIN(), 40);

    game->COIN(40);
    game->COIN(65);
    EXPECT_EQ(data->SaveData().Coin, 65);
    EXPECT_EQ(raised, (std::vector<std::string>{"ChangeCoin", "ChangeCoin"}));

    // The pause writes the record and the restart reopens the folder, so the 65 read below comes
    // from the file.
    engine::Engine::QueuePause(true);
    Frame();
    Restart();
    EXPECT_EQ(engine::SaveStore::Current().Load<json>(DataManager::KEYDATA).at("Coin"), 65);
}

TEST_F(GamePlayManagerTest, CoinWithoutADataManagerWarnsReadsZeroAndDropsTheWrite) {
    auto* game = Load();
    // Destroys only the DataManager component; the game manager on the same object lives on and
    // has to cope without a record.
    engine::Object::DestroyNow(DataManager::I());
    game->COIN(5);
    EXPECT_EQ(game->COIN(), 0);
    EXPECT_TRUE(raised.empty());  // no count changed
    // One warning for the dropped write and one for the read.
    EXPECT_EQ(Logged().Texts(LogLevel::Warning),
              std::vector<std::string>(2, "GamePlayManager: no DataManager holds the save record; COIN reads 0 and is not written"));
}

TEST_F(GamePlayManagerTest, ReloadRequestsTheGameplaySceneWithAFadeThenRaisesReload) {
    Load()->ReloadGame();
    EXPECT_EQ(raised, (std::vector<std::string>{"LoadGame GameplayScene fade", "Reload"}));
}

TEST_F(GamePlayManagerTest, ReloadWithoutASceneLoadChannelStillRaisesReload) {
    // The load request is skipped without a channel, but listeners to the reload channel must
    // still hear of it.
    Load(false)->ReloadGame();
    EXPECT_EQ(raised, (std::vector<std::string>{"Reload"}));
}

TEST_F(GamePlayManagerTest, CheatsForceTheEndOfAGameInPlayOnly) {
    auto* game = Load();
    auto* cheat = game->GetComponent<GameCheat>();
    game->StateGame(TypeStateGame::Playing);
    cheat->OnCheatWin();
    EXPECT_EQ(game->StateGame(), TypeStateGame::GameWin);
    cheat->OnCheatLose();  // no longer playing
    EXPECT_EQ(game->StateGame(), TypeStateGame::GameWin);
    // The win left a state in which GameOver is refused, so the game is put back in play first.
    // Three cheat calls thus give two entries: "Win" and "Lose".
    game->StateGame(TypeStateGame::Playing);
    cheat->OnCheatLose();
    EXPECT_EQ(game->StateGame(), TypeStateGame::GameOver);
    EXPECT_EQ(raised, (std::vector<std::string>{"Win", "Lose"}));
}

TEST_F(GamePlayManagerTest, ACheatWithoutAManagerOnlyWarns) {
    // Load is not called, so no GamePlayManager exists, and the cheat must return after its
    // warning without using the missing manager.
    auto* cheat = engine::SceneObject::Create("Cheat")->AddComponent<GameCheat>();
    cheat->OnCheatWin();
    EXPECT_TRUE(Logged().Contains(LogLevel::Warning, "GameCheat: no GamePlayManager is running"));
}

}  // namespace

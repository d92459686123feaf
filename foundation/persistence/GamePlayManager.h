#pragma once
#include <cstdint>

#include "engine/object/Ref.h"
#include "foundation/core/Singleton.h"
#include "foundation/core/TypeStateGame.h"
#include "foundation/events/EventChannels.h"
#include "foundation/scenes/GameSceneSO.h"

struct SaveData;

// The running mini-game's state and the coin count, announced on void channels. Game code
// writes StateGame directly (pause and resume); the moves below are wired to scene controls.
class GamePlayManager : public Singleton<GamePlayManager> {
    RINGLET_TYPE(GamePlayManager, Singleton<GamePlayManager>)
public:
    TypeStateGame StateGame() const { return _stateGame; }
    void StateGame(TypeStateGame value) { _stateGame = value; }
    bool IscanRevive() const { return _iscanRevive; }
    void IscanRevive(bool value) { _iscanRevive = value; }

    // The save record's Coin; a write raises _onChangeCoin even when the value is unchanged.
    // Without a data manager both warn: the read answers 0, the write is dropped and raises
    // nothing, since no count changed.
    std::int64_t COIN() const;
    void COIN(std::int64_t value);

    void InitGame();
    void StartGame();
    // Only from Playing; otherwise nothing happens.
    void GameWin();
    void GameOver();
    // From any state, whether or not the revive was used up.
    void Revive();
    void ReloadGame();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The data manager's record, or none with a warning.
    SaveData* Record() const;
    static void Raise(const engine::Ref<VoidEventChannelSO>& channel);

    engine::Ref<LoadEventChannelSO> _onLoadGamePlay;
    engine::Ref<GameSceneSO> _gameplaySceneSO;
    engine::Ref<VoidEventChannelSO> _onGameReady;
    engine::Ref<VoidEventChannelSO> _onGameReload;
    engine::Ref<VoidEventChannelSO> _onGameInit;
    engine::Ref<VoidEventChannelSO> _onGameActive;
    engine::Ref<VoidEventChannelSO> _onGameWin;
    engine::Ref<VoidEventChannelSO> _onGameLose;
    engine::Ref<VoidEventChannelSO> _onGameRevive;
    engine::Ref<VoidEventChannelSO> _onChangeCoin;
    TypeStateGame _stateGame = TypeStateGame::None;
    bool _iscanRevive = false;
};

/*
 * Moves the mini-game between its states and announces this on channels set from scene data. A
 * move stores the new state before it raises its channel, so a listener that reads StateGame sees
 * the new one. The coin count is not held here but read and written in DataManager's record, which
 * is looked up on each use.
 */
#include "foundation/persistence/GamePlayManager.h"

#include "engine/core/Log.h"
#include "foundation/persistence/DataManager.h"

RINGLET_DEFINE_TYPE(GamePlayManager, "GamePlayManager") {
    type.Field("_onLoadGamePlay", &GamePlayManager::_onLoadGamePlay);
    type.Field("_gameplaySceneSO", &GamePlayManager::_gameplaySceneSO);
    type.Field("_onGameReady", &GamePlayManager::_onGameReady);
    type.Field("_onGameReload", &GamePlayManager::_onGameReload);
    type.Field("_onGameInit", &GamePlayManager::_onGameInit);
    type.Field("_onGameActive", &GamePlayManager::_onGameActive);
    type.Field("_onGameWin", &GamePlayManager::_onGameWin);
    type.Field("_onGameLose", &GamePlayManager::_onGameLose);
    type.Field("_onGameRevive", &GamePlayManager::_onGameRevive);
    type.Field("_onChangeCoin", &GamePlayManager::_onChangeCoin);
    type.Method("InitGame", &GamePlayManager::InitGame);
    type.Method("StartGame", &GamePlayManager::StartGame);
    type.Method("GameWin", &GamePlayManager::GameWin);
    type.Method("GameOver", &GamePlayManager::GameOver);
    type.Method("Revive", &GamePlayManager::Revive);
    type.Method("ReloadGame", &GamePlayManager::ReloadGame);
}

SaveData* GamePlayManager::Record() const {
    DataManager* data = DataManager::I();
    if (!data) engine::Log::Warning("GamePlayManager: no DataManager holds the save record; COIN reads 0 and is not written", this);
    return data ? &data->SaveData() : nullptr;
}

std::int64_t GamePlayManager::COIN() const {
    SaveData* record = Record();
    return record ? record->Coin : 0;
}

void GamePlayManager::COIN(std::int64_t value) {
    SaveData* record = Record();
    if (!record) return;
    record->Coin = value;
    // Raised after the write, so a listener that reads COIN gets the new count.
    Raise(_onChangeCoin);
}

void GamePlayManager::Raise(const engine::Ref<VoidEventChannelSO>& channel) {
    // An unset channel is skipped, so the state still changes when only some channels are wired.
    if (channel) channel->RaiseEvent();
}

void GamePlayManager::OnEnable() {
    if (_onGameReady) _onGameReady->OnEventRaised += engine::Delegate<void()>::Bind(this, &GamePlayManager::InitGame);
}

void GamePlayManager::OnDisable() {
    // Removal works by equality: a delegate bound again to the same object and method matches the
    // one OnEnable added.
    if (_onGameReady) _onGameReady->OnEventRaised -= engine::Delegate<void()>::Bind(this, &GamePlayManager::InitGame);
}

void GamePlayManager::InitGame() {
    _iscanRevive = true;
    _stateGame = TypeStateGame::Lobby;
    Raise(_onGameInit);
}

void GamePlayManager::StartGame() {
    _stateGame = TypeStateGame::Playing;
    Raise(_onGameActive);
}

void GamePlayManager::GameWin() {
    // Ends a game once: after a win, a late GameOver finds GameWin instead of Playing and is
    // ignored, and the reverse holds too.
    if (_stateGame != TypeStateGame::Playing) return;
    _stateGame = TypeStateGame::GameWin;
    Raise(_onGameWin);
}

void GamePlayManager::GameOver() {
    if (_stateGame != TypeStateGame::Playing) return;
    _stateGame = TypeStateGame::GameOver;
    Raise(_onGameLose);
}

void GamePlayManager::Revive() {
    _iscanRevive = false;
    _stateGame = TypeStateGame::Playing;
    Raise(_onGameRevive);
}

void GamePlayManager::ReloadGame() {
    // Asks for the scene without a loading screen but with a fade. The state and the revive flag
    // stay as they are until InitGame runs.
    if (_onLoadGamePlay) _onLoadGamePlay->RaiseEvent(_gameplaySceneSO.Get(), false, true);
    Raise(_onGameReload);
}

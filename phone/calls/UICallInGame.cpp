/*
 * Runs a looping video call inside a game screen, switching between a full-screen layout and a
 * corner one while the game is played. Init supplies the character, then Show resets the buttons,
 * starts the clip and leaves the Loading routine to uncover the picture once the player runs. The
 * video flag and the container's layout together decide what ShowVideoCall displays. EndCall stops
 * the routines and the phone camera, and the player is released a frame later unless a new call
 * has begun, which the call number tells.
 */
#include "phone/calls/UICallInGame.h"

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "foundation/core/AdsGate.h"
#include "phone/calls/CallScreenFeedback.h"
#include "phone/characters/Contants.h"
#include "services/ads/AdsManager.h"
#include "services/rating/RateManager.h"

RINGLET_DEFINE_TYPE(UICallInGame, "UICallInGame") {
    type.Field("cover", &UICallInGame::cover)
        .Field("m_VideoPlayer", &UICallInGame::m_VideoPlayer)
        .Field("m_RenderTexture", &UICallInGame::m_RenderTexture)
        .Field("m_LoadingImage", &UICallInGame::m_LoadingImage)
        .Field("phoneCamera", &UICallInGame::phoneCamera)
        .Field("uIContainerVideoCall", &UICallInGame::uIContainerVideoCall)
        .Field("uIAudioCall", &UICallInGame::uIAudioCall)
        .Field("uISuggestGame", &UICallInGame::uISuggestGame)
        .Field("bottomBoard", &UICallInGame::bottomBoard)
        .Field("containerBottom", &UICallInGame::containerBottom)
        .Field("_goVideoCall", &UICallInGame::_goVideoCall)
        .Field("_btnSwitchCam", &UICallInGame::_btnSwitchCam)
        .Field("_imgVideo", &UICallInGame::_imgVideo)
        .Field("_sprVideoOnOffs", &UICallInGame::_sprVideoOnOffs)
        .Field("_imgMic", &UICallInGame::_imgMic)
        .Field("_sprMicOnOffs", &UICallInGame::_sprMicOnOffs);
    type.Method("SwitchCam_OnClick", &UICallInGame::SwitchCam_OnClick)
        .Method("Mic_OnClick", &UICallInGame::Mic_OnClick)
        .Method("Video_OnClick", &UICallInGame::Video_OnClick)
        .Method("HangingUp_OnClick", &UICallInGame::HangingUp_OnClick)
        .Method("SetPlayingGame", &UICallInGame::SetPlayingGame)
        .Method("SetFinishGame", &UICallInGame::SetFinishGame);
}

namespace {

using PlayerNotice = engine::Delegate<void(engine::VideoPlayer*)>;
using PlayerError = engine::Delegate<void(engine::VideoPlayer*, const std::string&)>;

void SwapToSmallBanner() {
    if (auto* bottom = AdsGate::BottomZone()) {
        bottom->HideBanner();
        bottom->ShowSmallBanner();
    }
}

}  // namespace

// Must come before Show, which takes the clip from the stored character and otherwise logs a
// warning and plays nothing.
void UICallInGame::Init(CharacterInfoSO* character) {
    _characterInfoSO = character;
    if (uIAudioCall) uIAudioCall->Setup(character);
    if (uIContainerVideoCall) uIContainerVideoCall->Setup(character);
}

void UICallInGame::SetPlayingGame() {
    // The layout changes first because ShowVideoCall below asks the container whether it is full
    // screen.
    if (uIContainerVideoCall) uIContainerVideoCall->SetVideoCallCornerLeftTop();
    SetActive(bottomBoard, false);
    if (uISuggestGame) uISuggestGame->Owner()->SetActive(false);
    ShowVideoCall();
    SetActive(containerBottom, true);
}

void UICallInGame::SetFinishGame() {
    if (uIContainerVideoCall) uIContainerVideoCall->SetVideoCallFullScreen();
    SetActive(bottomBoard, true);
    if (uISuggestGame) uISuggestGame->Owner()->SetActive(true);
    SetActive(containerBottom, false);
    if (auto* bottom = AdsGate::BottomZone()) bottom->ShowBanner();
    if (auto* rate = KX::Rate::RateManager::I()) rate->CheckShowRate();
}

void UICallInGame::Show() {
    SwapToSmallBanner();
    if (phoneCamera) phoneCamera->RequestCameraPermission();
    _isInCall = true;
    // A new number makes a release still waiting from the previous call give up, so it cannot stop
    // the clip started below.
    ++_callNumber;
    engine::VideoPlayer* player = m_VideoPlayer.Get();
    if (player) {
        // A second call on the same window must not hear the player twice.
        player->Looped -= PlayerNotice::Bind(this, &UICallInGame::OnCallEnded);
        player->Looped += PlayerNotice::Bind(this, &UICallInGame::OnCallEnded);
        player->Failed -= PlayerError::Bind(this, &UICallInGame::ErrorReceived);
        player->Failed += PlayerError::Bind(this, &UICallInGame::ErrorReceived);
    }
    CharacterInfoSO* character = _characterInfoSO.Get();
    // Also guards the front() call below, which is undefined on an empty list.
    const bool hasClip = character && !character->VideoLinks().empty();
    if (!character)
        engine::Log::Warning("UICallInGame: a call began without a character; there is no clip to play", this);
    else if (!hasClip)
        engine::Log::Warning("UICallInGame: " + character->Name() + " has no clip; the call goes on without one", this);
    if (player && hasClip) {
        // The clip repeats until the call is ended, so reaching its end does not end the call.
        player->SetLooping(true);
        player->SetUrl(Contants::RootUrl() + character->VideoLinks().front());
        player->Prepare();
        player->Play();
    }
    // A second Show may find the previous wait still pending; stopping it keeps a single routine
    // in charge of the cover and loading image.
    StopRoutine(_loading);
    _loading = StartRoutine(Loading());
    _isUseMic = true;
    _isUseCamFront = true;
    SetSprite(_imgMic.Get(), _sprMicOnOffs, true);
    _isUseVideo = true;
    SetSprite(_imgVideo.Get(), _sprVideoOnOffs, true);
    // Comes after the video flag is reset, since the flag decides which side is shown.
    ShowVideoCall();
    SetActive(_btnSwitchCam, _isUseVideo);
    SetActive(_goVideoCall, _isUseVideo);
    if (uIAudioCall) uIAudioCall->Owner()->SetActive(!_isUseVideo);
}

engine::Routine UICallInGame::Loading() {
    if (uIContainerVideoCall) uIContainerVideoCall->ShowVideoRawImage(false);
    SetActive(cover, true);
    SetActive(m_LoadingImage, true);
    // Without a clip Show does not start the player, so the cover and loading image stay until the
    // call ends or another one replaces the wait.
    co_await engine::WaitUntil([this] { return IsPlayerPlaying(); });
    SetActive(m_LoadingImage, false);
    if (uIContainerVideoCall) uIContainerVideoCall->ShowVideoRawImage(true);
    SetActive(cover, false);
}

void UICallInGame::ShowVideoCall() {
    const bool fullScreen = uIContainerVideoCall && uIContainerVideoCall->IsVideoCallFullScreen();
    // With the video off, full screen hides this object and shows the caller's card. In the corner
    // the object stays on and the card stays hidden, so just the clip's picture disappears.
    SetActive(_goVideoCall, fullScreen ? _isUseVideo : true);
    if (uIContainerVideoCall) uIContainerVideoCall->ShowVideoRawImage(IsPlayerPlaying() && _isUseVideo);
    if (uIAudioCall) uIAudioCall->Owner()->SetActive(fullScreen && !_isUseVideo);
}

void UICallInGame::ShowBottomBoard(bool show) { SetActive(bottomBoard, show); }

void UICallInGame::SwitchCam_OnClick() {
    CallScreenFeedback::Click();
    _isUseCamFront = !_isUseCamFront;
    if (phoneCamera) phoneCamera->NextCamera();
    CallScreenFeedback::LogButton("PanelPlayGame_SwitchCam");
}

void UICallInGame::Mic_OnClick() {
    _isUseMic = !_isUseMic;
    SetSprite(_imgMic.Get(), _sprMicOnOffs, _isUseMic);
    CallScreenFeedback::Click();
    CallScreenFeedback::LogButton("PanelPlayGame_Mic");
}

void UICallInGame::Video_OnClick() {
    // Flipped first, because the button sprite, the switch button, the layout and the camera below
    // all read the new value. The player itself is not touched, so the clip runs on while hidden.
    _isUseVideo = !_isUseVideo;
    SetSprite(_imgVideo.Get(), _sprVideoOnOffs, _isUseVideo);
    SetActive(_btnSwitchCam, _isUseVideo);
    ShowVideoCall();
    if (phoneCamera) {
        if (_isUseVideo)
            phoneCamera->RequestCameraPermission();
        else
            phoneCamera->StopCamera();
    }
    CallScreenFeedback::Click();
    CallScreenFeedback::LogButton("PanelPlayGame_Video");
}

void UICallInGame::HangingUp_OnClick() {
    CallScreenFeedback::Click();
    EndCall();
    CallScreenFeedback::LogButton("PanelPlayGame_HangUp");
}

void UICallInGame::EndCall() {
    _isInCall = false;
    // Ends a Loading wait still pending, so it cannot uncover the picture after the call is over.
    StopAllRoutines();
    _loading = {};
    Task_EndCall().Detach();
    if (phoneCamera) phoneCamera->StopCamera();
}

engine::Task<> UICallInGame::Task_EndCall() {
    engine::Ref<engine::VideoPlayer> player = m_VideoPlayer;
    // Remembered before the wait. If call 3 ends and Show starts call 4 within the frame, 3 no
    // longer matches 4 and the player is left to the new call.
    const int call = _callNumber;
    if (!player || !player->IsPlaying()) co_return;
    player->Pause();
    player->SetFrame(0);
    co_await engine::Tasks::WaitFrames(1);
    // The player is checked again because it may have been destroyed during the frame.
    if (!player || _callNumber != call) co_return;
    player->Stop();
    if (m_RenderTexture) m_RenderTexture->Release();
}

void UICallInGame::ErrorReceived(engine::VideoPlayer* /*player*/, const std::string& /*message*/) {
    // A failed clip would leave Loading waiting, so its wait is dropped and the covers are cleared
    // here instead. The call itself goes on without a picture.
    StopRoutine(_loading);
    _loading = {};
    SetActive(m_LoadingImage, false);
    if (uIContainerVideoCall) uIContainerVideoCall->ShowVideoRawImage(false);
    SetActive(cover, false);
}

void UICallInGame::OnCallEnded(engine::VideoPlayer* /*player*/) {}

void UICallInGame::OnAppPause(bool paused) {
    // Acts on the return to the foreground during a call, not on the way out.
    if (paused || !_isInCall) return;
    AdsManager* ads = AdsManager::Instance();
    if (!ads || ads->IsCanShowAOAWhenBackToGame()) return;
    LetAppOpenAdsBackLater().Detach();
}

// A wait that counts from now: the first frame back from the background carries the whole time
// away as its real-time step, which a real-time tween made in it would take at once.
engine::Task<> UICallInGame::LetAppOpenAdsBackLater() {
    co_await engine::Tasks::Delay(static_cast<double>(kBackToGameSeconds), engine::DelayClock::RealTime);
    // The manager is looked up again after the wait instead of keeping a pointer across it.
    if (auto* ads = AdsManager::Instance()) ads->SetIsCanShowAOAWhenBackToGame(true);
}

bool UICallInGame::IsPlayerPlaying() const { return m_VideoPlayer && m_VideoPlayer->IsPlaying(); }

void UICallInGame::SetActive(const engine::Ref<engine::SceneObject>& go, bool active) {
    if (auto* object = go.Get()) object->SetActive(active);
}

void UICallInGame::SetSprite(engine::ui::Image* image, const std::vector<engine::Ref<engine::ui::Sprite>>& onOff, bool on) {
    // Sprite lists hold the on picture at 0 and the off picture at 1; with a shorter list the
    // image keeps its current sprite.
    const std::size_t index = on ? 0 : 1;
    if (image && index < onOff.size()) image->SetSprite(onOff[index].Get());
}

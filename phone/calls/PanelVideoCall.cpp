/*
 * Holds a video call in which a recorded clip plays the caller and the phone's camera gives the
 * user's own picture, with a timer and buttons for microphone, video and camera. Init comes before
 * Show, because Show takes the clip from the stored character. A call ends through EndCall, after
 * the clip or by hanging up, which goes on to PanelEndCall, or through a plain Hide when another
 * screen takes over. Late work such as permission replies, delayed calls and the stopping of the
 * player is held back by _isInCall, _callNumber and the kills in Hide.
 */
#include "phone/calls/PanelVideoCall.h"

#include <cstdint>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/device/Permissions.h"
#include "engine/tween/Tween.h"
#include "foundation/core/AdsGate.h"
#include "foundation/ui/UIController.h"
#include "phone/calls/CallScreenFeedback.h"
#include "phone/calls/PanelEndCall.h"
#include "phone/characters/Contants.h"
#include "services/ads/AdsManager.h"

RINGLET_DEFINE_TYPE(PanelVideoCall, "PanelVideoCall") {
    type.Field("m_VideoPlayer", &PanelVideoCall::m_VideoPlayer)
        .Field("m_RenderTexture", &PanelVideoCall::m_RenderTexture)
        .Field("m_LoadingImage", &PanelVideoCall::m_LoadingImage)
        .Field("m_WebcamRawImage", &PanelVideoCall::m_WebcamRawImage)
        .Field("_aspectRatioFitter", &PanelVideoCall::_aspectRatioFitter)
        .Field("_tmpTimeCall", &PanelVideoCall::_tmpTimeCall)
        .Field("_goVideoCall", &PanelVideoCall::_goVideoCall)
        .Field("_goAudioCall", &PanelVideoCall::_goAudioCall)
        .Field("_imgVideo", &PanelVideoCall::_imgVideo)
        .Field("_sprVideoOnOffs", &PanelVideoCall::_sprVideoOnOffs)
        .Field("_imgMic", &PanelVideoCall::_imgMic)
        .Field("_sprMicOnOffs", &PanelVideoCall::_sprMicOnOffs)
        .Field("_btnSwitchCam", &PanelVideoCall::_btnSwitchCam)
        .Field("_imgBGAvatar", &PanelVideoCall::_imgBGAvatar)
        .Field("_imgAvatar", &PanelVideoCall::_imgAvatar)
        .Field("_tmpName", &PanelVideoCall::_tmpName);
    type.Method("SwitchCam_OnClick", &PanelVideoCall::SwitchCam_OnClick)
        .Method("Mic_OnClick", &PanelVideoCall::Mic_OnClick)
        .Method("Video_OnClick", &PanelVideoCall::Video_OnClick)
        .Method("HangingUp_OnClick", &PanelVideoCall::HangingUp_OnClick);
}

namespace {

using EndOfClip = engine::Delegate<void(engine::VideoPlayer*)>;

void SetCanShowAppOpenOnReturn(bool value) {
    if (auto* ads = AdsManager::Instance()) ads->SetIsCanShowAOAWhenBackToGame(value);
}

// "MM:SS" of the minutes part (0 to 59) and the seconds part of a running call.
std::string CallTimer(engine::TimeSpan span) {
    // A negative span, as when the device clock is set back during a call, counts as zero.
    const std::int64_t total = span.ticks < 0 ? 0 : span.ticks / engine::TimeSpan::kTicksPerSecond;
    char text[8];
    // Hours are dropped: 3725 seconds are 62 minutes, 62 % 60 = 2, and 5 seconds, so the text is
    // "02:05". Both parts stay below 60, so five characters and the terminator fit in the buffer.
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(total / 60 % 60), static_cast<int>(total % 60));
    return text;
}

}  // namespace

// A null character is stored too, but the name and pictures are left as they were; Show then logs
// a warning and runs the call without a clip.
void PanelVideoCall::Init(CharacterInfoSO* characterInfoSO) {
    _characterInfoSO = characterInfoSO;
    if (!characterInfoSO) return;
    if (_tmpName) _tmpName->SetText(characterInfoSO->Name());
    if (_imgAvatar) _imgAvatar->SetSprite(characterInfoSO->SprAvatar());
    if (_imgBGAvatar) _imgBGAvatar->SetSprite(characterInfoSO->SprBG());
}

void PanelVideoCall::Show(Callback callBack) {
    PanelBase::Show(std::move(callBack));
    // Killing the pending call first leaves one banner request at most when Show runs twice in a
    // row.
    _bannerDelay.Kill();
    _bannerDelay = engine::Tween::DelayedCall(
                       engine::Time::RealDelta(),
                       [] {
                           if (auto* bottom = AdsGate::BottomZone()) bottom->ShowBanner();
                       },
                       true)
                       .SetTarget(this);
    _isInCall = true;
    // A Task_EndCall still waiting from the previous call compares this number and then leaves the
    // player to the new call.
    ++_callNumber;
    // App-open ads are held back from the start of the call; OnAppPause lets them in again some
    // time after a return from the background.
    SetCanShowAppOpenOnReturn(false);

    engine::VideoPlayer* player = m_VideoPlayer.Get();
    if (player) {
        // Removing before adding keeps a single subscription even if Show runs again without a
        // Hide between, so one end of the clip is handled once.
        player->Looped -= EndOfClip::Bind(this, &PanelVideoCall::OnCallEnded);
        player->Looped += EndOfClip::Bind(this, &PanelVideoCall::OnCallEnded);
    }
    CharacterInfoSO* character = _characterInfoSO.Get();
    const bool hasClip = character && !character->VideoLinks().empty();
    if (!character)
        engine::Log::Warning("PanelVideoCall: a call began without a character; there is no clip to play", this);
    else if (!hasClip)
        engine::Log::Warning("PanelVideoCall: " + character->Name() + " has no clip; the call goes on without one", this);
    if (player && hasClip) {
        player->SetUrl(Contants::RootUrl() + character->VideoLinks().front());
        player->Prepare();
        player->Play();
    }
    // The routine of an earlier Show may still be waiting and would hide the loading image on
    // behalf of the old call.
    StopRoutine(_loading);
    ShowLoadingImage(true);
    // Without a clip the loading image stays, as for a clip that cannot be loaded.
    _loading = player && hasClip ? StartRoutine(Loading()) : engine::RoutineHandle{};

    _timeStartCall = engine::Clock::Get().UtcNow();
    if (_tmpTimeCall) _tmpTimeCall->SetText(CallTimer({}));
    // Each call starts with microphone and video on, whatever the last one left, so the flags,
    // sprites and objects are all reset together.
    _isUseMic = true;
    SetSprite(_imgMic.Get(), _sprMicOnOffs, true);
    _isUseVideo = true;
    SetSprite(_imgVideo.Get(), _sprVideoOnOffs, true);
    if (_btnSwitchCam) _btnSwitchCam->SetActive(true);
    if (_goVideoCall) _goVideoCall->SetActive(true);
    if (_goAudioCall) _goAudioCall->SetActive(false);
    // The camera picture stays hidden until OpenCamera finds a device, which may be long after
    // this if the permission has to be asked for first.
    ShowCameraImage(false);

    if (engine::Permissions::HasUserAuthorized(engine::Permissions::kCamera)) InitializeCamera();
    else AskCameraPermission();
}

engine::Routine PanelVideoCall::Loading() {
    ShowLoadingImage(true);
    // There is no time limit: a clip that never starts keeps the loading image up until Hide or
    // EndCall stops the routine.
    co_await engine::WaitUntil([this] { return m_VideoPlayer && m_VideoPlayer->IsPlaying(); });
    ShowLoadingImage(false);
}

void PanelVideoCall::Hide(Callback callBack) {
    PanelBase::Hide(std::move(callBack));
    ShowLoadingImage(false);
    // The flag is read before it is cleared. EndCall has already cleared it when it calls Hide, so
    // the player is not shut down a second time at the bottom; only a Hide from elsewhere gets
    // there with a true value.
    const bool wasInCall = _isInCall;
    _isInCall = false;
    if (m_RenderTexture) m_RenderTexture->Release();
    if (m_VideoPlayer) m_VideoPlayer->Looped -= EndOfClip::Bind(this, &PanelVideoCall::OnCallEnded);
    StopCamera();
    StopAllRoutines();
    _loading = {};
    CancelCalls();
    KillDelayedCalls();
    // Another screen took over the call: the clip must not play on unseen.
    if (wasInCall) Task_EndCall().Detach();
}

// A timer left over from this call would act on the next one; _endAfterClip, for instance, would
// end it early.
void PanelVideoCall::KillDelayedCalls() {
    _endAfterClip.Kill();
    _bannerDelay.Kill();
    _backToGame.Kill();
}

void PanelVideoCall::EndCall() {
    _isInCall = false;
    StopAllRoutines();
    _loading = {};
    Task_EndCall().Detach();
    Hide();
    if (auto* registry = UIController::I()) {
        // The end screen receives the character before it is shown, so it has its data when it
        // appears.
        if (auto* ended = registry->Get<PanelEndCall>()) ended->Init(_characterInfoSO.Get());
        registry->Show<PanelEndCall>();
    }
}

// Rewinds the paused clip, waits a frame and then stops the player. If a new Show came in that
// frame, say with _callNumber now 4 where this task noted 3, the player and the texture are
// already in use by the new call and are left alone.
engine::Task<> PanelVideoCall::Task_EndCall() {
    engine::Ref<engine::VideoPlayer> player = m_VideoPlayer;
    const int call = _callNumber;
    if (!player) co_return;
    player->Pause();
    player->SetFrame(0);
    co_await engine::Tasks::WaitFrames(1);
    if (!player || _callNumber != call) co_return;
    player->Stop();
    if (m_RenderTexture) m_RenderTexture->Release();
}

void PanelVideoCall::OnCallEnded(engine::VideoPlayer* /*videoPlayer*/) {
    _endAfterClip.Kill();
    // The call does not end with the clip's last picture but kEndAfterClipSeconds later. Only one
    // such end is pending at a time, and Hide cancels it if the user hangs up first.
    _endAfterClip = engine::Tween::DelayedCall(kEndAfterClipSeconds, [this] { EndCall(); }).SetTarget(this);
}

void PanelVideoCall::HangingUp_OnClick() {
    CallScreenFeedback::Click();
    EndCall();
    // The call is already over and the end screen asked for, so nothing is left to do when the
    // interstitial closes.
    CallScreenFeedback::ShowInterstitial("PanelVideoCall_EndCall", [] {});
    CallScreenFeedback::LogButton("PanelVideoCall_HangUp");
}

void PanelVideoCall::AskCameraPermission() {
    // The answer can come after the panel is gone, so both replies go through a Ref and do nothing
    // when it is empty.
    engine::Ref<PanelVideoCall> self(this);
    engine::PermissionReplies replies;
    replies.PermissionGranted = [self](const std::string& name) {
        if (auto* panel = self.Get()) panel->PermissionCallbacksPermissionGranted(name);
    };
    replies.PermissionDenied = [self](const std::string& name) {
        if (auto* panel = self.Get()) panel->PermissionCallbacksPermissionDenied(name);
    };
    engine::Permissions::RequestUserPermission(engine::Permissions::kCamera, std::move(replies));
}

void PanelVideoCall::PermissionCallbacksPermissionGranted(const std::string& /*permissionName*/) {
    // A call that ended while the question was open opens no camera.
    if (_isInCall) StartRoutine(InitializeCameraNextFrame());
}

engine::Routine PanelVideoCall::InitializeCameraNextFrame() {
    co_await engine::NextFrame();
    // The call may have ended during the frame just waited for, so the flag is checked once more.
    if (_isInCall) InitializeCamera();
}

void PanelVideoCall::PermissionCallbacksPermissionDenied(const std::string& permissionName) {
    // The call goes on without a camera; Show has already hidden the picture.
    engine::Log::Warning("Permission " + permissionName + " Denied", this);
}

void PanelVideoCall::InitializeCamera() {
    // OpenCamera overwrites _webCam, so a camera still running has to be stopped while there is a
    // reference to it.
    StopCamera();
    _isUseCamFront = true;
    OpenCamera(true);
}

void PanelVideoCall::OpenCamera(bool front) {
    for (const auto& device : engine::CameraFeed::Devices()) {
        // The first device on the wanted side is taken: with a back, a front and another front
        // camera, front = true opens the second entry. If none matches, the picture is hidden and
        // _webCam stays null, since both callers stop the old camera first.
        if (device.isFrontFacing != front) continue;
        _webCam = engine::CameraFeed::Create(device.name);
        _webCam->SetName(device.name);
        if (m_WebcamRawImage) m_WebcamRawImage->SetTexture(_webCam);
        ShowCameraImage(true);
        // The user who switched the video off keeps the camera off.
        if (_isUseVideo) _webCam->Play();
        return;
    }
    ShowCameraImage(false);
}

void PanelVideoCall::StopCamera() {
    if (_webCam) _webCam->Stop();
    _webCam = nullptr;
}

void PanelVideoCall::SwitchCam_OnClick() {
    CallScreenFeedback::Click();
    StopCamera();
    // The side flips even when no camera opens. On a phone with only a front camera the first
    // press hides the picture and the second brings the front camera back.
    _isUseCamFront = !_isUseCamFront;
    // Without the permission there is no camera to switch to: the picture stays off, as after a
    // refusal, instead of opening a camera the phone will not give.
    if (engine::Permissions::HasUserAuthorized(engine::Permissions::kCamera)) OpenCamera(_isUseCamFront);
    CallScreenFeedback::LogButton("PanelVideoCall_SwitchCam");
}

void PanelVideoCall::Mic_OnClick() {
    _isUseMic = !_isUseMic;
    SetSprite(_imgMic.Get(), _sprMicOnOffs, _isUseMic);
    CallScreenFeedback::Click();
    CallScreenFeedback::LogButton("PanelVideoCall_Mic");
}

void PanelVideoCall::Video_OnClick() {
    _isUseVideo = !_isUseVideo;
    SetSprite(_imgVideo.Get(), _sprVideoOnOffs, _isUseVideo);
    if (_btnSwitchCam) _btnSwitchCam->SetActive(_isUseVideo);
    if (_goVideoCall) _goVideoCall->SetActive(_isUseVideo);
    if (_goAudioCall) _goAudioCall->SetActive(!_isUseVideo);
    // Switching the video off stops the camera but keeps it in _webCam, so switching on again
    // resumes the same device without a new search.
    if (_webCam) {
        if (_isUseVideo) _webCam->Play();
        else _webCam->Stop();
    }
    CallScreenFeedback::Click();
    CallScreenFeedback::LogButton("PanelVideoCall_Video");
}

void PanelVideoCall::Update() {
    if (!_isInCall) return;
    // The time is worked out from the start of the call and not added up per frame, so time spent
    // in the background counts as well.
    if (_tmpTimeCall) _tmpTimeCall->SetText(CallTimer(engine::Clock::Get().UtcNow() - _timeStartCall));
    // Before its first picture a camera may report no height: there is no ratio to keep yet.
    if (!_webCam || _webCam->Height() == 0) return;
    if (_aspectRatioFitter)
        _aspectRatioFitter->SetAspectRatio(static_cast<float>(_webCam->Width()) / static_cast<float>(_webCam->Height()));
    if (auto* image = m_WebcamRawImage.Get()) {
        auto* transform = image->GetTransform();
        // A picture delivered upside down is flipped back by a negative height scale.
        transform->SetLocalScale({1, _webCam->IsMirrored() ? -1.0f : 1.0f, 1});
        // The turn undoes the camera's own angle plus a quarter turn: an angle of 90 gives -180
        // degrees, an angle of 0 gives -90.
        transform->SetLocalRotation(engine::Quaternion::Euler(0, 0, static_cast<float>(-_webCam->RotationAngle() - 90)));
    }
}

void PanelVideoCall::OnAppPause(bool paused) {
    // Only a return during a call counts. The switch goes on after a delay, so this return itself
    // still finds app-open ads held back.
    if (paused || !_isInCall) return;
    _backToGame.Kill();
    _backToGame = engine::Tween::DelayedCall(kBackToGameSeconds, [] { SetCanShowAppOpenOnReturn(true); }, true).SetTarget(this);
}

void PanelVideoCall::ShowCameraImage(bool shown) {
    if (m_WebcamRawImage) m_WebcamRawImage->Owner()->SetActive(shown);
}

void PanelVideoCall::ShowLoadingImage(bool shown) {
    if (m_LoadingImage) m_LoadingImage->SetActive(shown);
}

void PanelVideoCall::SetSprite(engine::ui::Image* image, const std::vector<engine::Ref<engine::ui::Sprite>>& onOff, bool on) {
    // The lists hold the "on" sprite first and the "off" sprite second; with a shorter list the
    // image keeps what it shows.
    const std::size_t index = on ? 0 : 1;
    if (image && index < onOff.size()) image->SetSprite(onOff[index].Get());
}

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Task.h"
#include "engine/media/CameraFeed.h"
#include "engine/media/RenderTarget.h"
#include "engine/media/VideoPlayer.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/AspectKeeper.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextureImage.h"
#include "foundation/ui/PanelBase.h"
#include "phone/characters/CharacterInfoSO.h"

// The video call: the character's prerecorded clip, streamed from the footage server, plays as
// the other side of the call beside the picture of the phone's front camera, with a call timer
// and the switch-camera, microphone, video and hang-up buttons. The call ends with the hang-up,
// or 0.7 s of game time after the clip played to its end, and then the call-ended screen shows.
// Any hide ends the call: the clip, the camera, the timer and the end-of-clip handler stop with it.
class PanelVideoCall : public PanelBase {
    RINGLET_TYPE(PanelVideoCall, PanelBase)
public:
    static constexpr float kEndAfterClipSeconds = 0.7f;
    static constexpr float kBackToGameSeconds = 1;

    // The character called; callers set it before they show the screen.
    void Init(CharacterInfoSO* characterInfoSO);
    void Show(Callback callBack = {}) override;
    void Hide(Callback callBack = {}) override;

    void SwitchCam_OnClick();
    void Mic_OnClick();
    void Video_OnClick();
    void HangingUp_OnClick();

    // Ends the call and opens the call-ended screen.
    void EndCall();
    // The player's end-of-clip handler: the call ends 0.7 s later unless a hide comes first.
    void OnCallEnded(engine::VideoPlayer* videoPlayer);

    void AskCameraPermission();
    void InitializeCamera();
    void PermissionCallbacksPermissionGranted(const std::string& permissionName);
    void PermissionCallbacksPermissionDenied(const std::string& permissionName);

    // Pauses the player at its first frame at once; one frame later stops it and releases the
    // render texture, unless a new call took the player meanwhile.
    engine::Task<> Task_EndCall();

    bool IsInCall() const { return _isInCall; }
    bool IsUseCamFront() const { return _isUseCamFront; }
    bool IsUseVideo() const { return _isUseVideo; }
    bool IsUseMic() const { return _isUseMic; }
    engine::CameraFeed* WebCam() const { return _webCam.get(); }
    CharacterInfoSO* Character() const { return _characterInfoSO.Get(); }

protected:
    void Update() override;
    void OnAppPause(bool paused) override;

private:
    engine::Routine Loading();
    engine::Routine InitializeCameraNextFrame();
    // Opens the first camera whose front-facing flag is `front`; none: no camera picture.
    void OpenCamera(bool front);
    void StopCamera();
    void ShowCameraImage(bool shown);
    void ShowLoadingImage(bool shown);
    void SetSprite(engine::ui::Image* image, const std::vector<engine::Ref<engine::ui::Sprite>>& onOff, bool on);
    void KillDelayedCalls();

    // (scene)
    engine::Ref<engine::VideoPlayer> m_VideoPlayer;
    engine::Ref<engine::RenderTarget> m_RenderTexture;
    engine::Ref<engine::SceneObject> m_LoadingImage;
    engine::Ref<engine::ui::TextureImage> m_WebcamRawImage;
    engine::Ref<engine::ui::AspectKeeper> _aspectRatioFitter;
    engine::Ref<engine::ui::Text> _tmpTimeCall;
    engine::Ref<engine::SceneObject> _goVideoCall;
    engine::Ref<engine::SceneObject> _goAudioCall;
    engine::Ref<engine::ui::Image> _imgVideo;
    std::vector<engine::Ref<engine::ui::Sprite>> _sprVideoOnOffs;
    engine::Ref<engine::ui::Image> _imgMic;
    std::vector<engine::Ref<engine::ui::Sprite>> _sprMicOnOffs;
    engine::Ref<engine::SceneObject> _btnSwitchCam;
    engine::Ref<engine::ui::Image> _imgBGAvatar;
    engine::Ref<engine::ui::Image> _imgAvatar;
    engine::Ref<engine::ui::Text> _tmpName;

    engine::RoutineHandle _loading;
    std::shared_ptr<engine::CameraFeed> _webCam;
    engine::Ref<CharacterInfoSO> _characterInfoSO;
    engine::DateTime _timeStartCall;
    bool _isInCall = false;
    bool _isUseCamFront = true;
    bool _isUseVideo = true;
    bool _isUseMic = true;

    // Counts the calls begun, so that the release of an ended call leaves a newer one alone.
    int _callNumber = 0;
    engine::TweenHandle _endAfterClip;
    engine::TweenHandle _bannerDelay;
    engine::TweenHandle _backToGame;
};

#pragma once
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Task.h"
#include "engine/media/RenderTarget.h"
#include "engine/media/VideoPlayer.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Script.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "phone/calls/UIAudioCall.h"
#include "phone/calls/UIContainerVideoCall.h"
#include "phone/calls/UISuggestGame.h"
#include "phone/characters/CharacterInfoSO.h"
#include "phone/devices/PhoneCamera.h"

// The call window of a call while playing: the character's looping clip beside the phone's front
// camera, in the top-left corner while a game runs and full screen, with the suggested games and
// the bottom ad zone, once it is over. Hanging up stops the clip and the camera and leaves the
// window where it is.
class UICallInGame : public engine::Script {
    RINGLET_TYPE(UICallInGame, engine::Script)
public:
    static constexpr float kBackToGameSeconds = 1;

    // The suggestion tiles keep what the scene gives them.
    void Setup() {}
    void Init(CharacterInfoSO* character);
    void SetPlayingGame();
    void SetFinishGame();
    // Starts the call with the character given to Init.
    void Show();
    // The clip's picture or the caller's card, by the placement and the video switch.
    void ShowVideoCall();
    void ShowBottomBoard(bool show);

    void SwitchCam_OnClick();
    void Mic_OnClick();
    void Video_OnClick();
    void HangingUp_OnClick();

    void EndCall();
    // The player's error: the caller's background stands in for the clip; the call goes on.
    void ErrorReceived(engine::VideoPlayer* player, const std::string& message);
    // The clip loops: its end changes nothing.
    void OnCallEnded(engine::VideoPlayer* player);

    bool IsInCall() const { return _isInCall; }
    bool IsUseCamFront() const { return _isUseCamFront; }
    bool IsUseVideo() const { return _isUseVideo; }
    bool IsUseMic() const { return _isUseMic; }
    CharacterInfoSO* Character() const { return _characterInfoSO.Get(); }
    UIContainerVideoCall* Container() const { return uIContainerVideoCall.Get(); }

protected:
    void OnAppPause(bool paused) override;

private:
    engine::Routine Loading();
    // Pauses the playing clip at its first frame; one frame later stops it and releases the
    // render texture, unless a new call took the player meanwhile.
    engine::Task<> Task_EndCall();
    // After the return from the background, 1 s of real time on.
    engine::Task<> LetAppOpenAdsBackLater();
    bool IsPlayerPlaying() const;
    void SetActive(const engine::Ref<engine::SceneObject>& go, bool active);
    void SetSprite(engine::ui::Image* image, const std::vector<engine::Ref<engine::ui::Sprite>>& onOff, bool on);

    // (scene)
    engine::Ref<engine::SceneObject> cover;
    engine::Ref<engine::VideoPlayer> m_VideoPlayer;
    engine::Ref<engine::RenderTarget> m_RenderTexture;
    engine::Ref<engine::SceneObject> m_LoadingImage;
    engine::Ref<PhoneCamera> phoneCamera;
    engine::Ref<UIContainerVideoCall> uIContainerVideoCall;
    engine::Ref<UIAudioCall> uIAudioCall;
    engine::Ref<UISuggestGame> uISuggestGame;
    engine::Ref<engine::SceneObject> bottomBoard;
    engine::Ref<engine::SceneObject> containerBottom;
    engine::Ref<engine::SceneObject> _goVideoCall;
    engine::Ref<engine::SceneObject> _btnSwitchCam;
    engine::Ref<engine::ui::Image> _imgVideo;
    std::vector<engine::Ref<engine::ui::Sprite>> _sprVideoOnOffs;
    engine::Ref<engine::ui::Image> _imgMic;
    std::vector<engine::Ref<engine::ui::Sprite>> _sprMicOnOffs;

    engine::RoutineHandle _loading;
    engine::Ref<CharacterInfoSO> _characterInfoSO;
    bool _isInCall = false;
    bool _isUseCamFront = true;
    bool _isUseVideo = true;
    bool _isUseMic = true;
    // Counts the calls begun, so that the release of an ended call leaves a newer one alone.
    int _callNumber = 0;
};

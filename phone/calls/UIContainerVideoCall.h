#pragma once
#include "engine/object/AnchoredTransform.h"
#include "engine/object/Ref.h"
#include "engine/object/Script.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextureImage.h"
#include "phone/characters/CharacterInfoSO.h"
#include "phone/devices/PhoneCamera.h"

// Where the call window of a call while playing stands: a small window in the top-left corner,
// scaled by the phone camera's ratio, while a game runs, or the whole screen once it is over.
// The clip's picture and the caller's background take turns in it.
class UIContainerVideoCall : public engine::Script {
    RINGLET_TYPE(UIContainerVideoCall, engine::Script)
public:
    static constexpr float kFullScreenScale = 1.1f;

    void Setup(CharacterInfoSO* character);
    void SetVideoCallCornerLeftTop();
    void SetVideoCallFullScreen();
    // The clip's picture when true, the caller's background when false.
    void ShowVideoRawImage(bool show);

    bool IsVideoCallFullScreen() const { return _isVideoCallFullScreen; }
    engine::AnchoredTransform* VideoCallRT() const { return videoCallRT.Get(); }

private:
    // (scene)
    engine::Ref<engine::AnchoredTransform> videoCallRT;
    engine::Ref<engine::ui::TextureImage> videoRawImage;
    engine::Ref<engine::ui::Image> bgImage;
    engine::Ref<PhoneCamera> phoneCamera;

    bool _isVideoCallFullScreen = true;
};

/*
 * Moves the call window between a corner placement and full screen, and swaps the clip's picture
 * with the caller's background. Both placements write the same anchors, size, offset, scale and
 * flag, so either can follow the other with nothing left over.
 */
#include "phone/calls/UIContainerVideoCall.h"

#include "engine/object/SceneObject.h"

RINGLET_DEFINE_TYPE(UIContainerVideoCall, "UIContainerVideoCall") {
    type.Field("videoCallRT", &UIContainerVideoCall::videoCallRT)
        .Field("videoRawImage", &UIContainerVideoCall::videoRawImage)
        .Field("bgImage", &UIContainerVideoCall::bgImage)
        .Field("phoneCamera", &UIContainerVideoCall::phoneCamera);
    type.Method("SetVideoCallCornerLeftTop", &UIContainerVideoCall::SetVideoCallCornerLeftTop)
        .Method("SetVideoCallFullScreen", &UIContainerVideoCall::SetVideoCallFullScreen);
}

void UIContainerVideoCall::Setup(CharacterInfoSO* character) {
    if (bgImage && character) bgImage->SetSprite(character->SprBG());
}

void UIContainerVideoCall::SetVideoCallCornerLeftTop() {
    if (auto* rt = videoCallRT.Get()) {
        // With both anchors on the top-left point the size is absolute: 180 by 320 before the
        // scale below.
        rt->SetAnchorMin({0, 1});
        rt->SetAnchorMax({0, 1});
        rt->SetSize({180, 320});
        rt->SetAnchorOffset({150, -400});
    }
    // Without a camera the window keeps its own size.
    const float scale = phoneCamera ? phoneCamera->GetRatio() : 1.0f;
    GetTransform()->SetLocalScale({scale, scale, scale});
    _isVideoCallFullScreen = false;
}

void UIContainerVideoCall::SetVideoCallFullScreen() {
    if (auto* rt = videoCallRT.Get()) {
        // Anchors on opposite corners stretch the window with its parent, and the zero size adds
        // nothing to that span.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSize({0, 0});
        rt->SetAnchorOffset({0, 0});
    }
    GetTransform()->SetLocalScale({kFullScreenScale, kFullScreenScale, kFullScreenScale});
    _isVideoCallFullScreen = true;
}

void UIContainerVideoCall::ShowVideoRawImage(bool show) {
    // The two are switched as opposites, so the background never covers a picture that is on.
    if (videoRawImage) videoRawImage->Owner()->SetActive(show);
    if (bgImage) bgImage->Owner()->SetActive(!show);
}

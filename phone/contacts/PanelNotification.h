#pragma once
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "engine/loop/Routine.h"
#include "engine/object/Ref.h"
#include "foundation/ui/PanelBase.h"
#include "phone/contacts/UINotificationBoard.h"

// While the app runs, characters seem to write and call on their own: after a random wait, unless
// one of the no-notification screens shows, a character of the message pool sends one of the
// fake messages (four times in five), stored in its history like any received line and shown in
// the banner, or a character of the call pool rings (once in five). An override panel of the
// registry, so that showing other screens leaves it and its banner in place.
class PanelNotification : public PanelBase {
    RINGLET_TYPE(PanelNotification, PanelBase)
public:
    // True while none of the no-notification panels shows.
    bool IsCanShowNoti() const;
    void ComingMessage();
    void ComingCall();
    // Any panel shown: the banner goes away at once while a no-notification panel shows.
    void ShowPanelCallback();
    void HideNotif();
    void CheckIsCanShowNoti();

    // The scheduler's loop, for the life of the scene.
    engine::Routine IE_Notification();

    UINotificationBoard* Board() const { return _uiNotiBoard.Get(); }
    const std::vector<std::string>& Msgs() const { return _msgs; }
    // The shortest and longest wait in seconds, each at least 0.
    float ShortestWait() const;
    float LongestWait() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // (scene)
    std::vector<std::string> _msgs;
    std::vector<engine::Ref<PanelBase>> _panelNotShowNotis;
    engine::Vector2 _timeInterval{20, 40};
    engine::Ref<UINotificationBoard> _uiNotiBoard;
};

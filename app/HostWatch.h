#pragma once
#include <set>
#include <string>

#include "app/Transcript.h"
#include "engine/object/Ref.h"
#include "phone/contacts/UINotificationBoard.h"

// What the host notices at the end of every frame: sounds and music that started, the torch,
// toasts, which screens show, the fake-message banner as it slides in, the ads at the bottom (the native-banner overlay and its zone, the
// mediation medium rectangle), and the attribution's organic/paid decision when it is made
// (looked for only while it is not).
class HostWatch {
public:
    explicit HostWatch(Transcript& transcript);
    ~HostWatch();
    HostWatch(const HostWatch&) = delete;
    HostWatch& operator=(const HostWatch&) = delete;

private:
    void EndOfFrame();
    void Panels();
    void BottomAds();
    void Banner();
    static bool OrganicDecided();
    static std::string OrganicDecision();

    Transcript& _transcript;
    int _hook = 0;
    int _torchToggles = 0;
    std::size_t _toasts = 0;
    bool _panelsChanged = true;
    bool _organicDecided = false;
    bool _nativeShown = false;
    bool _nativeZoneOpen = false;
    std::string _mrecPlace;  // where the medium rectangle shows; empty while hidden
    std::set<std::string> _shown;
    engine::Ref<UINotificationBoard> _banner;  // found with the screens
    std::string _bannerShown;                  // what the banner shows; empty while it is away
};

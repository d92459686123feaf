#pragma once

// What the start-up flow asks of the ads manager, through the one narrow crossing between the
// foundation and the services: the ads manager installs itself here when it starts. With no ads
// manager every question gets the cautious answer: no app-open ad, no recorded starts.
class IAdsGate {
public:
    virtual ~IAdsGate() = default;
    virtual bool IsCanShowAOA() = 0;
    virtual int CountOpenGame() = 0;
    virtual void ShowAOA(bool isFirstTime) = 0;
};

// The bottom ad zone and the centre medium rectangle as the loading screen sees them.
class IBottomAdZone {
public:
    virtual ~IBottomAdZone() = default;
    virtual bool IsShow() const = 0;
    virtual void HideBanner() = 0;
    virtual void ShowBanner() = 0;
    virtual void ShowSmallBanner() = 0;
};

class ICentreMrec {
public:
    virtual ~ICentreMrec() = default;
    virtual bool IsMrecShow() const = 0;
    virtual void Hide() = 0;
    virtual void ReShow() = 0;
};

class AdsGate {
public:
    static void Install(IAdsGate* ads);
    static void Uninstall(IAdsGate* ads);
    static bool IsCanShowAOA();
    static int CountOpenGame();
    static void ShowAOA(bool isFirstTime);

    static void InstallZones(IBottomAdZone* bottom, ICentreMrec* centre);
    static IBottomAdZone* BottomZone();
    static ICentreMrec* CentreMrec();
    static void Reset();
};

#pragma once
#include "engine/core/Vector.h"

// The medium rectangle beside the birth-year pop-up, as the loading sequence sees it: sized and
// placed in pixels, shown, hidden, and asked whether one has loaded yet.
class ILoadingMrec {
public:
    virtual ~ILoadingMrec() = default;
    virtual bool IsMrecLoaded() = 0;
    virtual engine::Vector2 GetMRecPixelSize() = 0;
    virtual void ShowMRec(engine::Vector2 pixelPosition) = 0;
    virtual void HideMRec() = 0;
};

// The one rectangle the loading sequence uses: the installed one, or, with none installed, one
// that never loads and shows nothing (it still answers the 300 by 250 point size in pixels).
class LoadingMrec {
public:
    static void Install(ILoadingMrec* mrec);
    static void Uninstall(ILoadingMrec* mrec);
    static ILoadingMrec& Current();
    static void Reset();
};

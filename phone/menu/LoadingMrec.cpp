/*
 * Keeps a plain pointer to the installed rectangle without owning it, so whoever installs one must
 * uninstall it before destroying it.
 */
#include "phone/menu/LoadingMrec.h"

#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Screen.h"

namespace {

class NoLoadingMrec : public ILoadingMrec {
public:
    bool IsMrecLoaded() override { return false; }
    // At a density of 2 this gives 600 by 500 pixels.
    engine::Vector2 GetMRecPixelSize() override {
        const float density = engine::ui::Screen::Density();
        return {300 * density, 250 * density};
    }
    void ShowMRec(engine::Vector2) override {
        engine::Log::Warning("LoadingMrec: no medium rectangle is installed; nothing shows beside the pop-up");
    }
    void HideMRec() override {}
};

// The first call also registers Reset, once, so that a static reset clears the pointer.
ILoadingMrec*& Installed() {
    static ILoadingMrec* mrec = nullptr;
    static const bool registered = [] {
        engine::StaticReset::Register(&LoadingMrec::Reset);
        return true;
    }();
    (void)registered;
    return mrec;
}

}  // namespace

void LoadingMrec::Install(ILoadingMrec* mrec) { Installed() = mrec; }
void LoadingMrec::Uninstall(ILoadingMrec* mrec) {
    // A late uninstall by an earlier owner leaves a newer rectangle in place.
    if (Installed() == mrec) Installed() = nullptr;
}
ILoadingMrec& LoadingMrec::Current() {
    static NoLoadingMrec none;
    return Installed() ? *Installed() : none;
}
void LoadingMrec::Reset() { Installed() = nullptr; }

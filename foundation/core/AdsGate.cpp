/*
 * Forwards static calls to whatever is installed in one shared Gate, which is made on first use.
 * The pointers are not owned: an installed object must be taken out or replaced before it is
 * destroyed.
 */
#include "foundation/core/AdsGate.h"

#include "engine/core/StaticReset.h"

namespace {
struct Gate {
    IAdsGate* ads = nullptr;
    IBottomAdZone* bottom = nullptr;
    ICentreMrec* centre = nullptr;
};
Gate& G() {
    static Gate g;
    static const bool registered = [] {
        engine::StaticReset::Register(&AdsGate::Reset);
        return true;
    }();
    (void)registered;
    return g;
}
}  // namespace

void AdsGate::Install(IAdsGate* ads) { G().ads = ads; }
// Clears the slot only for its present holder, so an earlier manager leaving late does not remove
// its successor.
void AdsGate::Uninstall(IAdsGate* ads) {
    if (G().ads == ads) G().ads = nullptr;
}
bool AdsGate::IsCanShowAOA() { return G().ads && G().ads->IsCanShowAOA(); }
int AdsGate::CountOpenGame() { return G().ads ? G().ads->CountOpenGame() : 0; }
void AdsGate::ShowAOA(bool isFirstTime) {
    if (G().ads) G().ads->ShowAOA(isFirstTime);
}
void AdsGate::InstallZones(IBottomAdZone* bottom, ICentreMrec* centre) {
    G().bottom = bottom;
    G().centre = centre;
}
IBottomAdZone* AdsGate::BottomZone() { return G().bottom; }
ICentreMrec* AdsGate::CentreMrec() { return G().centre; }
void AdsGate::Reset() { G() = Gate{}; }

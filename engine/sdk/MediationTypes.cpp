/*
 * Turns ad formats and banner positions into fixed texts, one switch for each enum. The results
 * are string literals, so callers may keep the pointer and must not free it.
 */
#include "engine/sdk/MediationTypes.h"

namespace engine {

// The texts repeat the EnumNames entries in the header, so a new or renamed format has to be
// changed in both places.
const char* NameOf(MediationAdFormat format) {
    switch (format) {
        case MediationAdFormat::Interstitial: return "INTER";
        case MediationAdFormat::Rewarded: return "REWARDED";
        case MediationAdFormat::AppOpen: return "APPOPEN";
        case MediationAdFormat::Banner: return "BANNER";
        case MediationAdFormat::MRec: return "MREC";
    }
    // Reached only by a value outside the named formats, such as one cast from an integer.
    return "?";
}

const char* NameOf(MediationBannerPosition position) {
    switch (position) {
        case MediationBannerPosition::TopLeft: return "TopLeft";
        case MediationBannerPosition::TopCenter: return "TopCenter";
        case MediationBannerPosition::TopRight: return "TopRight";
        case MediationBannerPosition::Centered: return "Centered";
        case MediationBannerPosition::CenterLeft: return "CenterLeft";
        case MediationBannerPosition::CenterRight: return "CenterRight";
        case MediationBannerPosition::BottomLeft: return "BottomLeft";
        case MediationBannerPosition::BottomCenter: return "BottomCenter";
        case MediationBannerPosition::BottomRight: return "BottomRight";
    }
    return "?";
}

}  // namespace engine

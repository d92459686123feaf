#pragma once
#include <optional>

#include "engine/core/Delegate.h"
#include "engine/sdk/ConsentTypes.h"

namespace engine {

using ConsentCallback = Delegate<void(const std::optional<ConsentFormError>& error)>;

// The consent service of the second ad network as the app calls it; answers arrive on the main
// thread, a callback bound to an engine object that died is skipped.
class IConsentService {
public:
    virtual ~IConsentService() = default;
    // Whether ads may be requested now: consent obtained or not required.
    virtual bool CanRequestAds() const = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    virtual PrivacyFormNeed GetPrivacyOptionsRequirementStatus() const = 0;
    virtual void Update(const ConsentRequest& parameters, ConsentCallback done) = 0;
    // Shows the consent form only when the status is Required; otherwise answers at once (no error).
    virtual void LoadAndShowConsentFormIfRequired(ConsentCallback done) = 0;
    virtual void ShowPrivacyOptionsForm(ConsentCallback done) = 0;
    // Forgets the stored consent.
    virtual void Reset() = 0;
};

}  // namespace engine

/*
 * Starts the attribution service and turns its conversion data into a stored organic flag. Init
 * hands over four callbacks, of which only the success one does more than write to the service's
 * log: it parses the text, decides if the store holds no decision yet, then passes the raw text to
 * listeners. Two guards work together: _isInitialized limits a component to one conversion, and
 * the stored checked flag keeps a decision across runs.
 */
#include "services/attribution/AppsFlyerManager.h"

#include <cstdlib>
#include <exception>
#include <optional>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/StaticReset.h"
#include "engine/device/AppEnvironment.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/store/SaveStore.h"

RINGLET_DEFINE_TYPE(AppsFlyerManager, "AppsFlyerManager") {}

engine::Event<void()> AppsFlyerManager::OnInitDone;
engine::Event<void(const std::string&)> AppsFlyerManager::ConversionDataReceived;

namespace {

constexpr const char* kIsCheckedUserOrganic = "AppsFlyerManager_IsCheckedUserOrganic";
constexpr const char* kIsUserOrganic = "AppsFlyerManager_IsUserOrganic";
constexpr const char* kMediaSource = "media_source";
constexpr const char* kUnreadable = "[AppsFlyerManager] The conversion data could not be read; the user stays undecided";
// The setting that names the environment variable holding the developer key.
constexpr const char* kDevKeySetting = "attribution/devKeyEnv";

// Kept inside a function so that it is constructed on first use, whatever the order in which
// static objects elsewhere are initialised.
engine::Ref<AppsFlyerManager>& Registered() {
    static engine::Ref<AppsFlyerManager> instance;
    return instance;
}
[[maybe_unused]] const bool kStaticsReset = (engine::StaticReset::Register([] {
                                                 Registered() = nullptr;
                                                 AppsFlyerManager::OnInitDone.Clear();
                                                 AppsFlyerManager::ConversionDataReceived.Clear();
                                             }),
                                             true);

engine::IAttributionSdk& Service() { return engine::AttributionSdk::Current(); }

// The key is a secret: it comes from the environment and is handed to the service only; the
// warning names the setting and the variable, never a value.
std::string DevKey() {
    const std::string variable = engine::Settings::GetString(kDevKeySetting);
    const char* key = variable.empty() ? nullptr : std::getenv(variable.c_str());
    // A variable that exists but is empty counts as missing and ends in the warning. The return
    // copies the text into a string, so the caller does not depend on the environment's own
    // buffer.
    if (key && *key) return key;
    engine::Log::Warning(variable.empty()
                             ? std::string("AppsFlyerManager: no developer key: the setting \"") + kDevKeySetting +
                                   "\" names no environment variable"
                             : "AppsFlyerManager: no developer key: the environment variable " + variable +
                                   " (setting \"" + kDevKeySetting + "\") is not set");
    // A missing key does not stop Init: the empty string is still passed to InitSdk and the start
    // calls still follow.
    return "";
}

}  // namespace

AppsFlyerManager* AppsFlyerManager::Instance() { return Registered().Get(); }

void AppsFlyerManager::OnCreate() { Registered() = this; }

void AppsFlyerManager::OnDestroy() {
    // Only the registered manager may clear the entry. If A is created, then B, and A is destroyed
    // afterwards, Instance still returns B.
    if (Registered().Get() == this) Registered() = nullptr;
}

// The default only answers the read and is not saved, so an undecided user has no stored value
// under this key.
bool AppsFlyerManager::IsUserOrganic() { return engine::SaveStore::Current().Load<bool>(kIsUserOrganic, true); }
void AppsFlyerManager::SetIsUserOrganic(bool value) { engine::SaveStore::Current().Save(kIsUserOrganic, value); }
bool AppsFlyerManager::IsCheckedUserOrganic() {
    return engine::SaveStore::Current().Load<bool>(kIsCheckedUserOrganic, false);
}
void AppsFlyerManager::SetIsCheckedUserOrganic(bool value) {
    engine::SaveStore::Current().Save(kIsCheckedUserOrganic, value);
}

void AppsFlyerManager::Init() {
    // Bound to this component: the service skips a callback once the component is gone.
    using Handler = engine::Delegate<void(const std::string&)>;
    // All four handlers are filled in before InitSdk, because the receiver is moved into that call
    // and the service is started right after it.
    engine::AttributionCallbacks receiver;
    receiver.onConversionDataSuccess = Handler::Bind(this, &AppsFlyerManager::OnConversionDataSuccess);
    receiver.onConversionDataFail = Handler::Bind(this, &AppsFlyerManager::OnConversionDataFail);
    receiver.onAppOpenAttribution = Handler::Bind(this, &AppsFlyerManager::OnAppOpenAttribution);
    receiver.onAppOpenAttributionFailure = Handler::Bind(this, &AppsFlyerManager::OnAppOpenAttributionFailure);
    auto& service = Service();
    service.InitSdk(DevKey(), engine::AppEnvironment::Identifier(), std::move(receiver));
    service.StartSdk();
    // Revenue records are sent one by one by the revenue reporting, not by a mediation layer.
    service.StartAdRevenue({});
}

void AppsFlyerManager::OnConversionDataSuccess(const std::string& conversionData) {
    // The flag is set before the text is parsed, so unreadable data also uses up this component's
    // one turn: a readable text delivered later to the same component is ignored.
    if (_isInitialized) return;
    _isInitialized = true;
    Service().WriteLog("onConversionDataSuccess", conversionData);
    // Unreadable data decides nothing: the user stays undecided and the next run tries again.
    std::optional<engine::AttributionTable> conversion;
    // A parse failure leaves the optional empty and must not escape into the service that made the
    // callback. The second handler catches whatever does not derive from std::exception.
    try {
        conversion = engine::IAttributionSdk::ParseCallbackData(conversionData);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string(kUnreadable) + ": " + e.what(), this);
    } catch (...) {
        engine::Log::Warning(kUnreadable, this);
    }
    if (conversion) {
        engine::Log::Info(engine::Format("[AppsFlyerManager] Conversion Data: {0}", conversion->ToString()), this);
        if (!IsCheckedUserOrganic()) Decide(*conversion);
    }
    // Reached for unreadable data and for users decided earlier as well. It comes after Decide, so
    // a listener that reads IsUserOrganic sees the new result.
    ConversionDataReceived.Invoke(conversionData);
    OnInitDone.Invoke();
}

void AppsFlyerManager::Decide(const engine::AttributionTable& conversion) {
    SetIsCheckedUserOrganic(true);
    const auto mediaSource = conversion.Text(kMediaSource);
    // The null test comes first because a missing media source has no text to look up; such a user
    // is organic. "Facebook Ads" is in the set and stores false, while "facebook ads" is not and
    // stores true.
    SetIsUserOrganic(!mediaSource || !NonOrganicSources.contains(*mediaSource));
}

// _isInitialized stays untouched here, so a success that follows a failure in the same run can
// still decide.
void AppsFlyerManager::OnConversionDataFail(const std::string& error) { Service().WriteLog("onConversionDataFail", error); }

// Nothing here uses the attribution data, so it is only logged, not read.
void AppsFlyerManager::OnAppOpenAttribution(const std::string& attributionData) {
    Service().WriteLog("onAppOpenAttribution", attributionData);
}

void AppsFlyerManager::OnAppOpenAttributionFailure(const std::string& error) {
    Service().WriteLog("onAppOpenAttributionFailure", error);
}

/*
 * Forwards the app's events to the current analytics service and derives three user properties
 * from stored dates and counts. Every call to the service goes through Guarded, so a throw costs
 * only the call it came from. The component registers itself when created and unregisters when
 * destroyed, and Instance reads that registration. While enabled it listens for
 * FirebaseInitialize::OnInitDone; the handler updates the save store first and then sends the
 * properties one by one.
 */
#include "services/analytics/AnalyticsManager.h"

#include <cmath>
#include <exception>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/store/SaveStore.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/analytics/FirebaseInitialize.h"

RINGLET_DEFINE_TYPE(AnalyticsManager, "AnalyticsManager") {}

namespace {

// Stored values of the save-file store.
constexpr const char* kLastTimePlay = "lastTimePlay";
constexpr const char* kFirstTimePlay = "firstTimePlay";
// The name under which the count is stored, separate from the equally spelled property name below.
// Renaming this one would make the count start again at 1 for existing save files.
constexpr const char* kDaysPlayedKey = "days_played";
constexpr const char* kHighLevel = "high_level";

// User properties.
constexpr const char* kLevelProperty = "level";
constexpr const char* kRetentionProperty = "retent_type";
constexpr const char* kDaysPlayedProperty = "days_played";

// Event parameters.
constexpr const char* kPlacement = "placement";
constexpr const char* kError = "error";
constexpr const char* kLevel = "level";
constexpr const char* kFailCount = "failcount";
constexpr const char* kCurrencyName = "virtualCurrencyName";
constexpr const char* kValue = "value";
constexpr const char* kSource = "source";
constexpr const char* kItemName = "item_name";
constexpr const char* kCheckPointPrefix = "check_point";

// The reference is built on first use, so it is ready whatever the order in which static
// initialisers run.
engine::Ref<AnalyticsManager>& Registered() {
    static engine::Ref<AnalyticsManager> instance;
    return instance;
}
// The comma expression yields a bool, so the registration runs as part of initialising this
// constant.
[[maybe_unused]] const bool kInstanceReset = (engine::StaticReset::Register([] { Registered() = nullptr; }), true);

// Looked up anew for each call, so a service set later is used from the next call on.
engine::IAnalyticsSdk& Service() { return engine::AnalyticsSdk::Current(); }

// Runs one call of the analytics service, the building of its parameters included; whatever it
// throws ends here, in the error log, and the caller goes on.
template <class Call>
void Guarded(const AnalyticsManager* self, const char* operation, Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("AnalyticsManager.") + operation + ": " + e.what(), self);
    } catch (...) {
        // A thrown object not derived from std::exception has no what(), so only the operation can
        // be named. Without this branch it would escape to the caller.
        engine::Log::Error(std::string("AnalyticsManager.") + operation + ": an unknown exception", self);
    }
}

}  // namespace

AnalyticsManager* AnalyticsManager::Instance() { return Registered().Get(); }

// The component created last takes the registration, whether or not another one holds it.
void AnalyticsManager::OnCreate() { Registered() = this; }

void AnalyticsManager::OnDestroy() {
    // Clears only its own registration: if B was created after A, destroying A leaves B
    // registered.
    if (Registered().Get() == this) Registered() = nullptr;
}

void AnalyticsManager::OnEnable() {
    FirebaseInitialize::OnInitDone += engine::Delegate<void()>::Bind(this, &AnalyticsManager::SetUserPropertiesOnReady);
}

// Binds the same object and method as OnEnable, so that the removal matches the entry added there.
void AnalyticsManager::OnDisable() {
    FirebaseInitialize::OnInitDone -= engine::Delegate<void()>::Bind(this, &AnalyticsManager::SetUserPropertiesOnReady);
}

void AnalyticsManager::SetUserPropertiesOnReady() {
    auto& store = engine::SaveStore::Current();
    const engine::DateTime now = engine::Clock::Get().LocalNow();
    // Must be read before the next line overwrites it; otherwise both dates would be equal and no
    // day would ever be added. With nothing stored, now stands in, so a first start adds no day.
    const engine::DateTime lastStart = store.Load<engine::DateTime>(kLastTimePlay, now);
    store.Save(kLastTimePlay, now);
    const engine::DateTime firstStart = store.Load<engine::DateTime>(kFirstTimePlay, now);

    // Days are calendar dates of local time: a start on the same date counts what is stored, a
    // start on any other date counts one more day.
    int daysPlayed = store.Load<int>(kDaysPlayedKey, 1);
    // Adds one day however long the gap: a start on 2 June with count 2, then one on 2 July, gives
    // 3.
    if (lastStart.Date() != now.Date()) {
        ++daysPlayed;
        // Written only when the count changes, so after a first start the key is still absent and
        // the default of 1 applies.
        store.Save(kDaysPlayedKey, daysPlayed);
    }
    int retention = 0;
    // Whole 24-hour spans, not dates: from 1 May 10:00 to 1 June 09:00 is 30 days and 23 hours,
    // giving 30. A start 40 minutes after the first but past midnight gives 0, although the day
    // count above rises.
    if (firstStart.Date() != now.Date()) retention = static_cast<int>(std::floor((now - firstStart).TotalDays()));
    // One above the stored highest level: 4 gives 5, and nothing stored gives 1.
    const int level = store.Load<int>(kHighLevel, 0) + 1;

    // Each property is guarded separately, so one that fails does not hold back those after it.
    SetUserproperties(kLevelProperty, std::to_string(level));
    SetUserproperties(kRetentionProperty, std::to_string(retention));
    SetUserproperties(kDaysPlayedProperty, std::to_string(daysPlayed));
}

void AnalyticsManager::LogEvent(const std::string& eventName) {
    // Capturing by reference is fine here because Guarded runs the lambda before it returns.
    Guarded(this, "LogEvent", [&] { Service().LogEvent(eventName); });
}

void AnalyticsManager::LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramVal) {
    Guarded(this, "LogEvent", [&] { Service().LogEvent(eventName, paramName, paramVal); });
}

void AnalyticsManager::LogAdsEvent(const std::string& eventName, const std::optional<std::string>& placement,
                                   const std::string& error) {
    // Checked ahead of the guarded call, since the lambda dereferences the optional.
    if (!placement) {
        engine::Log::Error("AnalyticsManager.LogAdsEvent: \"" + eventName + "\" has no placement; the event is lost", this);
        return;
    }
    Guarded(this, "LogAdsEvent", [&] {
        // A present placement sends both parameters even when the error is "". With placement ""
        // and error "no fill" the last branch runs, and the error text is not sent.
        if (!placement->empty()) Service().LogEvent(eventName, {{kPlacement, *placement}, {kError, error}});
        else if (error.empty()) Service().LogEvent(eventName, kPlacement, "");
        else Service().LogEvent(eventName);
    });
}

void AnalyticsManager::SetUserproperties(const std::string& nameP, const std::string& valP) {
    // Written before the attempt, so this line also appears for a property the service then
    // refuses.
    engine::Log::Info("SetUserproperties:" + nameP + "-" + valP, this);
    Guarded(this, "SetUserproperties", [&] { Service().SetUserProperty(nameP, valP); });
}

void AnalyticsManager::LogLevelStartEvent(int level) {
    Guarded(this, "LogLevelStartEvent",
            [&] { Service().LogEvent(AnalyticsEvent::LEVEL_START, kLevel, std::to_string(level)); });
}

void AnalyticsManager::LogLevelStartNoParamEvent() {
    Guarded(this, "LogLevelStartNoParamEvent", [&] { Service().LogEvent(AnalyticsEvent::LEVEL_START); });
}

void AnalyticsManager::LogLevelCompleteEvent(int level) {
    Guarded(this, "LogLevelCompleteEvent",
            [&] { Service().LogEvent(AnalyticsEvent::LEVEL_COMPLETE, kLevel, std::to_string(level)); });
}

void AnalyticsManager::LogLevelCompleteNoParamEvent() {
    Guarded(this, "LogLevelCompleteNoParamEvent", [&] { Service().LogEvent(AnalyticsEvent::LEVEL_COMPLETE); });
}

void AnalyticsManager::LogLevelFailEvent(int level) {
    Guarded(this, "LogLevelFailEvent",
            [&] { Service().LogEvent(AnalyticsEvent::LEVEL_FAIL, kLevel, std::to_string(level)); });
}

// Shares its event name with the one-argument overload; only the added fail count tells the two
// apart.
void AnalyticsManager::LogLevelFailEvent(int level, int failCount) {
    Guarded(this, "LogLevelFailEvent", [&] {
        Service().LogEvent(AnalyticsEvent::LEVEL_FAIL,
                           {{kLevel, std::to_string(level)}, {kFailCount, std::to_string(failCount)}});
    });
}

void AnalyticsManager::LogLevelFailNoParamEvent() {
    Guarded(this, "LogLevelFailNoParamEvent", [&] { Service().LogEvent(AnalyticsEvent::LEVEL_FAIL); });
}

void AnalyticsManager::LogEarnVirtualCurrencyEvent(const std::string& virtualCurrencyName, std::int64_t value,
                                                   const std::string& source) {
    Guarded(this, "LogEarnVirtualCurrencyEvent", [&] {
        Service().LogEvent(AnalyticsEvent::EARN_VIRTUAL_CURRENCY,
                           {{kCurrencyName, virtualCurrencyName}, {kValue, std::to_string(value)}, {kSource, source}});
    });
}

// Differs from the earning event in its third parameter, which names the item bought instead of
// the source.
void AnalyticsManager::LogSpendVirtualCurrencyEvent(const std::string& virtualCurrencyName, std::int64_t value,
                                                    const std::string& item_name) {
    Guarded(this, "LogSpendVirtualCurrencyEvent", [&] {
        Service().LogEvent(AnalyticsEvent::SPEND_VIRTUAL_CURRENCY,
                           {{kCurrencyName, virtualCurrencyName}, {kValue, std::to_string(value)}, {kItemName, item_name}});
    });
}

void AnalyticsManager::LogEventCheckPoint(const std::string& checkPoint) {
    // The check point becomes part of the event name, so each distinct value makes an event of its
    // own, without parameters.
    Guarded(this, "LogEventCheckPoint", [&] { Service().LogEvent(kCheckPointPrefix + checkPoint); });
}

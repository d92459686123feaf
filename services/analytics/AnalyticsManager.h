#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/object/Script.h"

// The facade through which the app logs its analytics events. A failure of the analytics
// service never reaches the caller: it is written to the error log and the event is lost. When
// the service reports ready the three user properties "level", "retent_type" and "days_played"
// are set.
class AnalyticsManager : public engine::Script {
    RINGLET_TYPE(AnalyticsManager, engine::Script)
public:
    // The component of the "Services" object; none before it is created.
    static AnalyticsManager* Instance();

    void LogEvent(const std::string& eventName);
    void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramVal);
    // An ad step. With a placement it carries "placement" and "error"; without one (empty) it
    // carries an empty "placement" when the error is empty too, and nothing otherwise. An absent
    // placement (std::nullopt) loses the event with an error line.
    void LogAdsEvent(const std::string& eventName, const std::optional<std::string>& placement, const std::string& error);
    void SetUserproperties(const std::string& nameP, const std::string& valP);

    void LogLevelStartEvent(int level);
    void LogLevelStartNoParamEvent();
    void LogLevelCompleteEvent(int level);
    void LogLevelCompleteNoParamEvent();
    void LogLevelFailEvent(int level);
    void LogLevelFailEvent(int level, int failCount);
    void LogLevelFailNoParamEvent();
    void LogEarnVirtualCurrencyEvent(const std::string& virtualCurrencyName, std::int64_t value, const std::string& source);
    void LogSpendVirtualCurrencyEvent(const std::string& virtualCurrencyName, std::int64_t value,
                                      const std::string& item_name);
    // The bare event "check_point" followed directly by checkPoint ("check_point3").
    void LogEventCheckPoint(const std::string& checkPoint);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetUserPropertiesOnReady();
};

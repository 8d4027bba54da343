// FirebaseAnalyticsManager.h: hands events to the analytics SDK; no SDK exception gets past it.
#pragma once

#include <string_view>
#include <vector>

#include "sdk/Analytics.h"

namespace slidegate {

class FirebaseAnalyticsManager {
  public:
    /// An SDK failure is logged as "EX " followed by its text.
    void LogEvent(std::string_view eventName);
    /// An SDK failure is logged as "EX " followed by its text.
    void LogEvent(std::string_view eventName, const std::vector<sdk::Parameter>& param);
    /// An SDK failure is swallowed silently.
    void LogEvent(std::string_view eventName, std::string_view parameterName, double value);
    /// An SDK failure is swallowed silently.
    void SetUserProperty(std::string_view propertyName, std::string_view property);
};

}  // namespace slidegate

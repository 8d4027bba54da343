// Analytics.h: what the game sees of the analytics SDK: events with parameters, user properties.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sdk {

/// One event parameter: a name and a text or decimal value.
struct Parameter {
    std::string name;
    std::variant<std::string, double> value;
};

class Analytics {
  public:
    virtual ~Analytics() = default;

    /// Each operation may throw when the SDK refuses the event (a bad name, a value too
    /// long, the event log cannot be written).
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameterName, double value) = 0;
    /// Sets a text property sent with every later event; an empty text clears it.
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace sdk

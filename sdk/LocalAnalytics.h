// LocalAnalytics.h: the analytics stand-in: events appended as JSON lines to a file and traced.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "sdk/Analytics.h"

namespace sdk {

/// Writes each event as one JSON line to `analytics.jsonl` in the data folder:
///   {"time":1767268800.5,"name":"ad_impression",
///    "params":[{"name":"value","type":"decimal","value":0.02}, ...],"user":{"k":"v"}}
/// and emits it to the trace as an "analytics" event with its parameters as an object.
/// Names follow the usual analytics rules (a letter, then letters, digits or underscores; at
/// most 40 characters for events and parameters, 24 for user properties); text values hold at
/// most 100 characters, user property values 36; decimals are finite. A name or value outside
/// them is refused with std::invalid_argument, a log that cannot be written with
/// std::runtime_error. Needs a running engine: "time" is its wall clock, in Unix seconds.
class LocalAnalytics final : public Analytics {
  public:
    /// `dataDir` empty: events only go to the trace.
    explicit LocalAnalytics(std::filesystem::path dataDir);

    void LogEvent(std::string_view name) override;
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;
    void LogEvent(std::string_view name, std::string_view parameterName, double value) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    /// The event log's path (empty without a data folder).
    const std::filesystem::path& file() const { return file_; }

  private:
    void Record(std::string_view name, const std::vector<Parameter>& parameters);

    std::filesystem::path file_;
    // The log, opened on the first event and kept open: a level restart logs one, and opening
    // the file each time cost more than the rest of the event.
    std::ofstream log_;
    std::vector<std::pair<std::string, std::string>> userProperties_;  // in the order first set
};

}  // namespace sdk

// LocalAnalytics.cpp: checks names and values, then writes the event line and the trace event.
#include "sdk/LocalAnalytics.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "engine/core/Clock.h"
#include "engine/core/Trace.h"

namespace sdk {
namespace {

// Checks analytics events and user properties and writes each event as one JSON line, and to the
// trace when that is enabled. All LogEvent forms end in Record, which checks the whole event
// before writing, so a refused one leaves no partial line. SetUserProperty only changes a list in
// memory; Record copies that list into each line, so a change shows from the next event on.
// Refusals and failed writes reach the caller as exceptions.
constexpr size_t kMaxNameLength = 40;
constexpr size_t kMaxUserPropertyNameLength = 24;
// Lengths are compared with size(), which counts bytes: 60 letters of two bytes each make 120 and
// are refused.
constexpr size_t kMaxTextLength = 100;
constexpr size_t kMaxUserPropertyValueLength = 36;

void CheckName(std::string_view what, std::string_view name, size_t maxLength) {
    auto isWordChar = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    // The empty test must come first, since front() needs a character. "level_1" passes; "1st" and
    // "_x" fail on their first character.
    const bool ok = !name.empty() && name.size() <= maxLength &&
                    std::isalpha(static_cast<unsigned char>(name.front())) &&
                    std::all_of(name.begin(), name.end(), isWordChar);
    if (!ok)
        throw std::invalid_argument(std::string(what) + " \"" + std::string(name) +
                                    "\" is not a letter followed by at most " +
                                    std::to_string(maxLength - 1) +
                                    " letters, digits or underscores");
}

void CheckLength(std::string_view what, std::string_view value, size_t maxLength) {
    if (value.size() > maxLength)
        throw std::invalid_argument(std::string(what) + " is longer than " +
                                    std::to_string(maxLength) + " characters");
}

}  // namespace

LocalAnalytics::LocalAnalytics(std::filesystem::path dataDir) {
    // Without a directory `file_` stays empty, which turns off the log file; the checks and the
    // trace still work.
    if (!dataDir.empty()) file_ = std::move(dataDir) / "analytics.jsonl";
}

void LocalAnalytics::LogEvent(std::string_view name) {
    Record(name, {});
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    Record(name, parameters);
}

void LocalAnalytics::LogEvent(std::string_view name, std::string_view parameterName, double value) {
    Record(name, {{std::string(parameterName), value}});
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    // Both checks come before the list is touched, so a refused call leaves the property as it
    // was.
    CheckName("user property", name, kMaxUserPropertyNameLength);
    CheckLength("the value of user property \"" + std::string(name) + "\"", value,
                kMaxUserPropertyValueLength);
    // A name is in the list at most once: this lookup decides between replacing, erasing and
    // appending.
    auto it = std::find_if(userProperties_.begin(), userProperties_.end(),
                           [name](const auto& p) { return p.first == name; });
    if (value.empty()) {
        // Clearing a property that was never set does nothing.
        if (it != userProperties_.end()) userProperties_.erase(it);
    } else if (it != userProperties_.end()) {
        it->second = value;
    } else {
        userProperties_.emplace_back(name, value);
    }
}

void LocalAnalytics::Record(std::string_view name, const std::vector<Parameter>& parameters) {
    CheckName("event", name, kMaxNameLength);
    // The parameters are collected twice. The array keeps their order and any repeated name; the
    // object for the trace is keyed by name, so of two parameters called "score" the last one
    // wins.
    sg::Json params = sg::Json::array();
    sg::Json traced = sg::Json::object();
    for (const Parameter& p : parameters) {
        CheckName("parameter", p.name, kMaxNameLength);
        sg::Json value;
        if (const auto* text = std::get_if<std::string>(&p.value)) {
            CheckLength("the value of parameter \"" + p.name + "\"", *text, kMaxTextLength);
            value = *text;
        } else {
            const double decimal = std::get<double>(p.value);
            // JSON has no form for NaN or infinity, so such a value is refused here.
            if (!std::isfinite(decimal))
                throw std::invalid_argument("the value of parameter \"" + p.name +
                                            "\" is not a finite number");
            value = decimal;
        }
        const bool isText = value.is_string();
        params.push_back(
            {{"name", p.name}, {"type", isText ? "text" : "decimal"}, {"value", value}});
        traced[p.name] = value;
    }

    if (!file_.empty()) {
        sg::Json user = sg::Json::object();
        for (const auto& [key, value] : userProperties_)
            user[key] = value;
        const sg::Json line = {{"time", sg::Clock::UnixNow()},
                               {"name", name},
                               {"params", std::move(params)},
                               {"user", std::move(user)}};
        // Opened by the first event that gets here and then kept open; append mode keeps the lines
        // already in the file.
        if (!log_.is_open()) log_.open(file_, std::ios::app);
        log_ << line.dump() << '\n';
        // Flushing each line brings a write error out now, while the event it belongs to can still
        // be reported. A failed open shows in the same check, because writing to an unopened
        // stream sets its error state.
        log_.flush();
        if (!log_) {
            // Opened afresh by the next event, which may find the disk writable again.
            log_.close();
            log_.clear();
            throw std::runtime_error("cannot write the analytics log " + file_.string());
        }
    }
    // An event whose line could not be written has thrown before this and is not traced. `params`
    // may have been moved into the line by now, so the trace uses its own object.
    if (sg::Trace::Enabled())
        sg::Trace::Emit("analytics", {{"name", name}, {"params", std::move(traced)}});
}

}  // namespace sdk

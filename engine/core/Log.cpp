// Log.cpp: log lines go to standard error and to every registered sink.
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace sg {
namespace {

// Each log line is printed to standard error if the console settings let it through, then handed
// to the registered sinks whatever those settings are. The settings and sinks live in one
// process-wide state, built on first use so that logging works even during static initialisation.
// LogCapture is such a sink: it registers itself on construction, stores the entries it receives
// and unregisters on destruction.
struct LogState {
    LogLevel consoleLevel = LogLevel::Info;
    bool consoleEnabled = true;
    int nextId = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    if (state.consoleEnabled && level >= state.consoleLevel) {
        const char* prefix = level == LogLevel::Error     ? "error: "
                             : level == LogLevel::Warning ? "warning: "
                                                          : "";
        // The length is passed explicitly because a string_view need not end in a null character.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    }
    if (state.sinks.empty()) return;
    LogEntry entry{level, std::string(text)};
    // A sink may add or remove sinks; walk a copy.
    auto sinks = state.sinks;
    // A sink removed during this walk still gets the current line, and one added gets only later
    // lines.
    for (auto& [id, sink] : sinks)
        sink(entry);
}

void Log::SetConsoleLevel(LogLevel level) {
    State().consoleLevel = level;
}
void Log::SetConsoleEnabled(bool enabled) {
    State().consoleEnabled = enabled;
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    int id = state.nextId++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so the destructor must remove it and the object cannot
    // be copied.
    sink_ = Log::AddSink([this](const LogEntry& entry) { entries_.push_back(entry); });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(sink_);
}

int LogCapture::Count(std::string_view needle, LogLevel level) const {
    int n = 0;
    // Counts lines, not occurrences: a needle found twice in one entry adds 1, and an empty needle
    // matches every entry of the level.
    for (const auto& e : entries_)
        if (e.level == level && e.text.find(needle) != std::string::npos) ++n;
    return n;
}

int LogCapture::Count(std::string_view needle) const {
    int n = 0;
    for (const auto& e : entries_)
        if (e.text.find(needle) != std::string::npos) ++n;
    return n;
}

}  // namespace sg

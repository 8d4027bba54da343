// Log.h: the engine's log at three levels, printed and captured for tests and traces.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sg {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    /// Lowest level printed to standard error; the default prints everything.
    static void SetConsoleLevel(LogLevel level);
    static void SetConsoleEnabled(bool enabled);

    /// Adds a listener of every line; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

/// Records every log line while it lives; tests read what was logged.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    /// Number of lines at `level` whose text contains `needle`.
    int Count(std::string_view needle, LogLevel level) const;
    /// Number of lines of any level whose text contains `needle`.
    int Count(std::string_view needle) const;
    bool Contains(std::string_view needle) const { return Count(needle) > 0; }
    void Clear() { entries_.clear(); }

  private:
    std::vector<LogEntry> entries_;
    int sink_ = 0;
};

}  // namespace sg

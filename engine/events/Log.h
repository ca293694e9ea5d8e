#pragma once
// Information, warning and error logging to stderr. Rich-text tags such as <color=yellow> are kept as they stand.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Write(LogLevel level, std::string message);

    template <class... A>
    static void Info(fmt::format_string<A...> format, A&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> format, A&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<A>(args)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> format, A&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<A>(args)...));
    }

    // Errors logged since start-up (or the last reset); the headless run reports it at the end.
    static int ErrorCount();
    static int WarningCount();
    static void ResetCounts();

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Tests silence stderr and read entries through a sink instead.
    static void SetEchoToStderr(bool echo);
};

// Collects every entry logged while it exists.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries; }
    int Count(LogLevel level) const;
    // Whether any entry of the level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear() { entries.clear(); }

private:
    std::vector<LogEntry> entries;
    int sinkId;
};

}  // namespace engine

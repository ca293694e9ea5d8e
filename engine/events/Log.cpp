/*
 * Counts, echoes and hands out log entries. Write is the path each message takes: it raises the
 * counter for warnings and errors, prints to stderr while the echo is on, then passes the entry to
 * the registered sinks. The counters, echo flag and sinks live in one shared state, and LogCapture
 * is a sink that stores entries between its construction and destruction.
 */
#include "engine/events/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct LogState {
    int errors = 0;
    int warnings = 0;
    bool echo = true;
    int nextSinkId = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
};

// Built on the first call, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string message) {
    LogState& state = State();
    if (level == LogLevel::Error) ++state.errors;
    if (level == LogLevel::Warning) ++state.warnings;
    if (state.echo) {
        std::fprintf(stderr, "%s%s\n", Prefix(level), message.c_str());
    }
    if (state.sinks.empty()) return;
    LogEntry entry{level, std::move(message)};
    // A sink may add or remove sinks; walk a copy.
    auto sinks = state.sinks;
    // A sink removed by an earlier one in this walk still gets this entry.
    for (auto& [id, sink] : sinks) sink(entry);
}

int Log::ErrorCount() { return State().errors; }
int Log::WarningCount() { return State().warnings; }
void Log::ResetCounts() {
    State().errors = 0;
    State().warnings = 0;
}

// Ids grow from 1 and are not reused, so a stale id removes nothing.
int Log::AddSink(Sink sink) {
    LogState& state = State();
    int id = state.nextSinkId++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const auto& s) { return s.first == id; });
}

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }

LogCapture::LogCapture() {
    sinkId = Log::AddSink([this](const LogEntry& e) { entries.push_back(e); });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId); }

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& e : entries) n += e.level == level ? 1 : 0;
    return n;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& e : entries) {
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine

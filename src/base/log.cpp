#include "base/log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace Base {
namespace {

void PrintToTerminal(LogLevel level, std::string_view line) {
    static const bool verbose = std::getenv("SANQO_VERBOSE") != nullptr;
    if (level == LogLevel::Info && !verbose) return;
    const char* mark = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", mark, static_cast<int>(line.size()), line.data());
}

struct LogState {
    std::mutex mutex;
    LogSink sink = PrintToTerminal;
    bool enabled = true;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

LogSink SetLogSink(LogSink sink) {
    const std::scoped_lock lock(State().mutex);
    return std::exchange(State().sink, std::move(sink));
}

void SetLogEnabled(bool enabled) {
    const std::scoped_lock lock(State().mutex);
    State().enabled = enabled;
}

void WriteLog(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(State().mutex);
    if (State().enabled && State().sink) State().sink(level, line);
}

}  // namespace Base

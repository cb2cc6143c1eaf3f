#include "base/log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>

#include "base/files.h"
#include "base/local_time.h"

namespace Base {
namespace {

std::string_view Mark(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "";
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Error: return "error: ";
    }
    return "";
}

void PrintToTerminal(LogLevel level, std::string_view line) {
    static const bool verbose = std::getenv("SANQO_VERBOSE") != nullptr;
    if (level != LogLevel::Error && !verbose) return;
    const std::string_view mark = Mark(level);
    std::fprintf(stderr, "%.*s%.*s\n", static_cast<int>(mark.size()), mark.data(),
                 static_cast<int>(line.size()), line.data());
}

// "2024-01-05 21:07:09.042", as the device's clock shows it.
std::string LocalTimeNow() {
    using namespace std::chrono;
    const LocalTime now = ToLocalTime(system_clock::now());
    const local_days midnight = floor<days>(now);
    const year_month_day date(midnight);
    const hh_mm_ss clock(now - midnight);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(),
                       clock.seconds().count(), clock.subseconds().count());
}

// The line as the file keeps it: the local time, a level mark, and the text, cut to fit the limit.
std::string FileLine(LogLevel level, std::string_view text, std::size_t limitBytes) {
    constexpr std::string_view CUT = " [cut]";
    // An information line has no mark on the terminal, but needs one among the others.
    std::string line = fmt::format("{} {}", LocalTimeNow(), level == LogLevel::Info ? "info: " : Mark(level));
    const std::size_t room = limitBytes - std::min(limitBytes, line.size() + 1);
    if (text.size() <= room) return line.append(text) += '\n';

    // The cut falls between two characters.
    std::size_t kept = room - std::min(room, CUT.size());
    while (kept > 0 && (static_cast<unsigned char>(text[kept]) & 0xC0) == 0x80) --kept;
    return line.append(text.substr(0, kept)).append(CUT) += '\n';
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

LogSink LogFileSink(BoundedFile file) {
    return [file = std::move(file), failing = false](LogLevel level, std::string_view line) mutable {
        try {
            if (const auto setAside = file.Append(FileLine(level, line, file.LimitBytes()))) {
                PrintToTerminal(LogLevel::Warning, *setAside);
                (void)file.Append(FileLine(LogLevel::Warning, *setAside, file.LimitBytes()));
            }
            failing = false;
        } catch (const std::exception& error) {
            // One report for each spell of failure, however long it lasts.
            if (!std::exchange(failing, true))
                PrintToTerminal(LogLevel::Error, fmt::format("the log is not kept: {}", error.what()));
        }
        PrintToTerminal(level, line);
    };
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

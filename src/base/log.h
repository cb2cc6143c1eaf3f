// The process's log: three levels, one on/off switch and a replaceable destination.
// Any thread may write; lines never interleave.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace Base {

class BoundedFile;

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Sends further lines to `sink` and returns the previous one. The first sink prints errors to standard
// error, and everything when the environment variable SANQO_VERBOSE is set.
LogSink SetLogSink(LogSink sink);
// A sink that keeps every line in `file`, after the local time and a level mark, and prints as the first
// sink does. A line too long for the file is cut to fit, and marked " [cut]". What had to be set aside to
// keep the file a regular one is a warning line in it. Should the file refuse a line, the log goes on without
// it and says so on standard error: once, until the file has taken a line again.
LogSink LogFileSink(BoundedFile file);
void SetLogEnabled(bool enabled);
void WriteLog(LogLevel level, std::string_view line);

// Writes `line` and a newline on standard error, at once or not at all: what a pipe or a terminal that
// nobody reads cannot take without waiting is dropped there, so that no line ever holds up the game. A pipe
// takes a line of up to PIPE_BUF bytes whole or not at all; should only the start of a longer line be taken,
// the next line that gets through begins on a line of its own. The descriptor that the process inherited
// keeps its flags, for the shell and the terminal share it. Every line that the log prints goes this way;
// call it only for a line that must not go through the log. Any thread may call it, whether it holds the
// log's lock or not.
void WriteToTerminal(std::string_view line);
// Puts in place of standard error, where that is a pipe or a terminal, the description of it that
// WriteToTerminal writes, which never waits: so that no line that a library writes there, such as the
// graphics driver's or the window system's, holds up the game either. Such a line, too, is then dropped
// where it cannot be taken at once. The description that the process inherited keeps its flags. For the
// start of a process, before any thread or library writes there.
void KeepStandardErrorFromWaiting();

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// How a flag is spelt in log lines and analytics values.
constexpr std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace Base

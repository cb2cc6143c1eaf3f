#include "base/log.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <optional>
#include <string>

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

// Standard error, written so that no line ever waits for it. A pipe or a terminal that nobody reads takes a
// few kilobytes and then holds a plain write() until someone reads, which may be never, and the end signals
// with it: the game would stop in the middle of a frame. The descriptor that the process inherited is not
// made non-blocking, since its open file description is shared with the shell and the terminal, which would
// see their own writes fail. Instead:
// - a pipe, a FIFO or a terminal is opened anew, through /proc, as a new description of the same object
//   that is non-blocking alone;
// - a socket, such as the journal's stream, is sent to with a flag that makes that one call not wait;
// - anything else, a regular file, /dev/null or /dev/full, is written as it is: those never wait; and so is
//   standard error once the new description has been put in its place (see KeepStandardErrorFromWaiting).
// What standard error cannot take at once is dropped there; the log's file keeps it. Standard error is
// looked at again before each line, so that a descriptor put in its place (by a test that captures it, say)
// gets the next line.
class Terminal {
public:
    // Writes `line` and a newline.
    void Write(std::string_view line) {
        const std::scoped_lock lock(mutex);
        const std::optional<struct stat> now = Stat();
        if (!now) return;  // Closed: there is nowhere to write.
        if (!seen || !IsSeen(*now)) Look(*now);

        std::string text = broken ? "\n" : "";
        text.append(line) += '\n';
        const std::size_t taken = Offer(text);
        // A line that was taken only in part is ended by the next one that gets through, which starts with a
        // newline; one of which nothing was taken changes nothing.
        if (taken > 0) broken = taken < text.size();
    }

    // Puts the description that never waits in place of standard error itself, for every writer in the
    // process. The inherited one stays as it was, for the others that share it.
    void TakeOver() {
        const std::scoped_lock lock(mutex);
        const std::optional<struct stat> now = Stat();
        if (!now) return;
        Look(*now);
        if (way != Way::Reopened || ::dup2(reopened, STDERR_FILENO) < 0) return;
        ::close(reopened);
        reopened = -1;
        way = Way::Plain;
    }

private:
    enum class Way { Plain, Reopened, Socket, Polled };

    static std::optional<struct stat> Stat() {
        struct stat now {};
        int looked = 0;
        while ((looked = ::fstat(STDERR_FILENO, &now)) != 0 && errno == EINTR) {
        }
        return looked == 0 ? std::optional(now) : std::nullopt;
    }

    bool IsSeen(const struct stat& now) const {
        return now.st_dev == seen->st_dev && now.st_ino == seen->st_ino && now.st_rdev == seen->st_rdev &&
               (now.st_mode & S_IFMT) == (seen->st_mode & S_IFMT);
    }

    void Look(const struct stat& now) {
        if (reopened >= 0) ::close(reopened);
        reopened = -1;
        seen = now;
        broken = false;  // Whatever was cut short was cut short elsewhere.
        if (S_ISSOCK(now.st_mode)) {
            way = Way::Socket;
        } else if (S_ISFIFO(now.st_mode) || ::isatty(STDERR_FILENO)) {
            do {
                reopened = ::open("/proc/self/fd/2", O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            } while (reopened < 0 && errno == EINTR);
            // Without /proc, for a pipe of another user's, or for a FIFO that has no reader for now.
            way = reopened >= 0 ? Way::Reopened : Way::Polled;
        } else {
            way = Way::Plain;
        }
    }

    // Writes `text` for as long as each call takes some of it, and tells how much was taken. A call that
    // would wait, or fails in any other way, drops the rest quietly; one that a signal interrupts is made
    // again.
    std::size_t Offer(std::string_view text) const {
        // On a description that waits, a longer write could wait for room even once poll has found some.
        if (way == Way::Polled && text.size() > PIPE_BUF) return 0;
        std::size_t taken = 0;
        while (taken < text.size()) {
            const ssize_t result = Put(text.substr(taken));
            if (result > 0) {
                taken += static_cast<std::size_t>(result);
            } else if (result == 0 || errno != EINTR) {
                break;
            }
        }
        return taken;
    }

    ssize_t Put(std::string_view text) const {
        switch (way) {
            case Way::Plain: return ::write(STDERR_FILENO, text.data(), text.size());
            case Way::Reopened: return ::write(reopened, text.data(), text.size());
            case Way::Socket:
                return ::send(STDERR_FILENO, text.data(), text.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
            case Way::Polled: {
                // Only nearly sure: the description waits, and another writer of the same pipe or terminal
                // may fill it between the poll and the write. Else room for one write of PIPE_BUF bytes is
                // what a pipe's POLLOUT means, and a terminal's means room in its output buffer.
                pollfd room{.fd = STDERR_FILENO, .events = POLLOUT, .revents = 0};
                const int ready = ::poll(&room, 1, 0);
                if (ready < 0) return -1;
                if (ready == 0 || (room.revents & POLLOUT) == 0) {
                    errno = EAGAIN;
                    return -1;
                }
                return ::write(STDERR_FILENO, text.data(), text.size());
            }
        }
        return -1;
    }

    std::mutex mutex;
    std::optional<struct stat> seen;  // What standard error was when it was last looked at.
    Way way = Way::Plain;
    int reopened = -1;
    bool broken = false;  // The last line taken was taken only in part.
};

Terminal& TheTerminal() {
    static Terminal terminal;
    return terminal;
}

void PrintToTerminal(LogLevel level, std::string_view line) {
    static const bool verbose = std::getenv("SANQO_VERBOSE") != nullptr;
    if (level != LogLevel::Error && !verbose) return;
    WriteToTerminal(fmt::format("{}{}", Mark(level), line));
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

void KeepStandardErrorFromWaiting() {
    TheTerminal().TakeOver();
}

void WriteToTerminal(std::string_view line) {
    TheTerminal().Write(line);
}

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

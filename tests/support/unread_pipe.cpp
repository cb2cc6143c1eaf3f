/*
 * Fills a pipe up to a chosen remainder so that writers can be tried against a full one, and runs
 * such trials in a forked child. The constructor sizes the pipe, then writes the filler, whose
 * length follows from the capacity and the room. The child sends its result back through a second
 * pipe, which the parent reads to the end before it collects the exit status.
 */
#include "support/unread_pipe.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace Testing {
namespace {

constexpr int PAGE = 4096;

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(fmt::format("{}: {}", what, std::strerror(errno)));
}

}  // namespace

UnreadPipe::UnreadPipe(std::size_t room, int pages) : room(room) {
    if (::pipe2(ends, O_CLOEXEC) != 0) Fail("pipe");
    if (::fcntl(ends[1], F_SETPIPE_SZ, pages * PAGE) < 0) Fail("F_SETPIPE_SZ");
    // The kernel may round the requested size up, so the real one is read back. It must be at
    // least `room`, or the subtraction in Filler would wrap around.
    const int size = ::fcntl(ends[1], F_GETPIPE_SZ);
    if (size < 0 || static_cast<std::size_t>(size) < room) Fail("F_GETPIPE_SZ");
    capacity = static_cast<std::size_t>(size);
    const std::string filler = Filler();
    // The pipe is still empty and the filler is no longer than its capacity, so this write
    // finishes without a reader. With 4096 bytes and a room of 100 it writes 3996.
    if (::write(ends[1], filler.data(), filler.size()) != static_cast<ssize_t>(filler.size())) Fail("write");
}

UnreadPipe::~UnreadPipe() {
    ::close(ends[0]);
    ::close(ends[1]);
}

std::string UnreadPipe::Filler() const {
    return std::string(capacity - room, 'x');
}

bool UnreadPipe::Waits() const {
    const int flags = ::fcntl(ends[1], F_GETFL);
    return flags >= 0 && (flags & O_NONBLOCK) == 0;
}

std::string UnreadPipe::Drain() const {
    // The read end's description is its own, apart from the write end's.
    ::fcntl(ends[0], F_SETFL, ::fcntl(ends[0], F_GETFL) | O_NONBLOCK);
    std::string held;
    std::array<char, PAGE> buffer{};
    for (;;) {
        const ssize_t read = ::read(ends[0], buffer.data(), buffer.size());
        if (read > 0) {
            held.append(buffer.data(), static_cast<std::size_t>(read));
        } else if (read < 0 && errno == EINTR) {
            continue;
        } else {
            // Reached when the pipe is empty, which a non-blocking read reports as an error, and
            // at end of file.
            return held;
        }
    }
}

std::string InAChildProcess(const std::function<std::string()>& body, unsigned limitSeconds) {
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) Fail("pipe");
    const pid_t child = ::fork();
    if (child < 0) Fail("fork");
    if (child == 0) {
        ::close(report[0]);
        ::alarm(limitSeconds);
        std::string said;
        // An exception becomes ordinary text and the child still exits with 0, so the caller sees
        // "threw: ..." as the result.
        try {
            said = body();
        } catch (const std::exception& error) {
            said = fmt::format("threw: {}", error.what());
        }
        const bool whole = ::write(report[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
        ::_exit(whole ? 0 : 1);
    }
    ::close(report[1]);
    // Reading comes before waitpid: a result larger than the pipe would otherwise block the child
    // while the parent waits for it. The loop ends only once the write end is closed everywhere,
    // hence the parent's own close above.
    std::string said;
    std::array<char, PAGE> buffer{};
    for (ssize_t read = 0; (read = ::read(report[0], buffer.data(), buffer.size())) != 0;) {
        if (read > 0) said.append(buffer.data(), static_cast<std::size_t>(read));
        if (read < 0 && errno != EINTR) break;
    }
    ::close(report[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status)) return fmt::format("the child was ended by {}", sigabbrev_np(WTERMSIG(status)));
    // The raw wait status is printed, not the exit code: on Linux an exit code of 1 shows as 256.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return fmt::format("the child failed: {}", status);
    return said;
}

}  // namespace Testing

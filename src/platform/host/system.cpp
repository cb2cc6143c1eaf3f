#include "platform/host/system.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <malloc.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "base/files.h"

namespace Platform {
namespace {

constexpr std::array END_SIGNALS{SIGTERM, SIGINT, SIGHUP};

std::atomic<bool> askedToEnd = false;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Empty when the variable holds no absolute path, which the base directories' rule says to ignore.
std::filesystem::path AbsoluteVariable(const char* name) {
    std::filesystem::path value = Variable(name);
    return value.is_absolute() ? value : std::filesystem::path();
}

std::filesystem::path HomeFolder() {
    if (std::filesystem::path home = AbsoluteVariable("HOME"); !home.empty()) return home;
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? suggested : 16384);
    passwd entry{};
    passwd* found = nullptr;
    const uid_t user = ::getuid();
    while (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
        buffer.resize(buffer.size() * 2);
    }
    std::filesystem::path home = found ? found->pw_dir : "";
    if (!home.is_absolute()) {
        throw std::runtime_error(fmt::format(
            "cannot find a home folder: HOME is not set to one, and the user database has none for user {}",
            user));
    }
    return home;
}

// In a process group of its own, which an end signal brings down whole, so that the processes that the task
// starts go too. Signals come to the group only when they are sent to it alone, or as the parent's death.
[[noreturn]] void RunAsTheChild(pid_t parent, const std::function<void()>& task) {
    ::setpgid(0, 0);
    struct sigaction end {};
    end.sa_handler = [](int) { ::kill(0, SIGKILL); };
    sigemptyset(&end.sa_mask);
    for (const int signal : END_SIGNALS) ::sigaction(signal, &end, nullptr);
    // The parent may have died before its death was asked for.
    if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || ::getppid() != parent) ::_exit(EXIT_FAILURE);
    // What the child throws must not unwind into the parent's frames, of which it has a copy.
    try {
        task();
    } catch (...) {
        ::_exit(EXIT_FAILURE);
    }
    ::_exit(EXIT_SUCCESS);
}

}  // namespace

std::string SystemLocale() {
    // In the order in which they override each other. LANGUAGE is a list, with the favourite first.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string value = Variable(name); !value.empty()) return value;
    }
    return {};
}

std::filesystem::path UserDataFolder(std::string_view appName) {
    const std::filesystem::path chosen = AbsoluteVariable("XDG_DATA_HOME");
    return (chosen.empty() ? HomeFolder() / ".local/share" : chosen) / appName;
}

std::filesystem::path ExecutableFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void ReturnFreedMemoryPromptly() {
#ifdef __GLIBC__
    constexpr int LARGE_BLOCK = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    mallopt(M_TRIM_THRESHOLD, 2 * LARGE_BLOCK);
#endif
}

void OpenClosedStandardStreams() noexcept {
    // In order, so that the lowest free number, which the next open takes, is the stream's own.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
        // Where even /dev/null is missing, a descriptor that can be neither read nor written still holds the
        // number.
        if (::open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY) < 0) ::open("/", O_PATH);
    }
}

void CatchEndSignals() {
    // A write to a pipe whose reader has gone, standard error's above all, fails with EPIPE instead.
    ::signal(SIGPIPE, SIG_IGN);
    struct sigaction ask {};
    ask.sa_handler = [](int) {
        askedToEnd = true;
        // Not even a log line may keep the run from its end.
        Base::StopWaitingForLocks();
    };
    // Without SA_RESTART a call that waits, such as a library's or a write to a terminal that nobody reads,
    // returns early, so that the request is seen. The game's own calls on files are made again when a signal
    // interrupts them (see Base::File), so that this costs no save and no line; only a wait for a lock that
    // another holds ends, on every thread, as the request must not wait on anyone.
    ask.sa_flags = 0;
    sigemptyset(&ask.sa_mask);
    for (const int signal : END_SIGNALS) {
        struct sigaction inherited {};
        // A signal ignored by whoever started the game stays so, as nohup and a shell's background jobs
        // expect.
        if (::sigaction(signal, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) continue;
        ::sigaction(signal, &ask, nullptr);
    }
}

bool IsAskedToEnd() {
    return askedToEnd;
}

void RunInAChildProcess(const std::function<void()>& task) {
    // From here on an end signal ends this process, as though it were not caught, and so the child with it.
    std::array<struct sigaction, END_SIGNALS.size()> caught{};
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    for (std::size_t index = 0; index < END_SIGNALS.size(); ++index) {
        ::sigaction(END_SIGNALS[index], nullptr, &caught[index]);
        if (caught[index].sa_handler != SIG_IGN) ::sigaction(END_SIGNALS[index], &standard, nullptr);
    }

    const pid_t parent = ::getpid();
    const pid_t child = IsAskedToEnd() ? -1 : ::fork();
    if (child == 0) RunAsTheChild(parent, task);
    if (child > 0) {
        // Set from this side too, so that the group stands whichever of the two runs first.
        ::setpgid(child, child);
        siginfo_t ended{};
        while (::waitid(P_PID, child, &ended, WEXITED | WNOWAIT) < 0 && errno == EINTR) {
        }
        // What the task started may outlive a child that was killed, such as a box that the window library
        // shows from a process of its own. Until the child is reaped, its number names its group and no
        // other.
        ::kill(-child, SIGKILL);
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }

    for (std::size_t index = 0; index < END_SIGNALS.size(); ++index)
        ::sigaction(END_SIGNALS[index], &caught[index], nullptr);
}

}  // namespace Platform

#include "platform/host/system.h"

#include <malloc.h>

#include <atomic>
#include <csignal>
#include <cstdlib>

namespace Platform {
namespace {

std::atomic<bool> askedToEnd = false;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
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
    const std::filesystem::path chosen = Variable("XDG_DATA_HOME");
    return (chosen.empty() ? std::filesystem::path(Variable("HOME")) / ".local/share" : chosen) / appName;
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

void CatchEndSignals() {
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { askedToEnd = true; });
}

bool IsAskedToEnd() {
    return askedToEnd;
}

}  // namespace Platform

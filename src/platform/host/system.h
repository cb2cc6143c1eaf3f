// What the operating system knows of the user and of this process.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

// Such as "vi_VN.UTF-8", or a list with the favourite first such as "fr:vi"; empty when the user has chosen
// none.
std::string SystemLocale();

// The app's folder under $XDG_DATA_HOME, or under ~/.local/share. It is not made here.
std::filesystem::path UserDataFolder(std::string_view appName);

std::filesystem::path ExecutableFolder();

// Building a scene takes many large, short-lived blocks on many threads. Left alone, the C library would keep
// each thread's share for good.
void ReturnFreedMemoryPromptly();

// From now on SIGTERM and SIGINT only ask the process to end, so that it can save and leave in good order.
void CatchEndSignals();
bool IsAskedToEnd();

}  // namespace Platform

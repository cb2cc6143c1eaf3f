// What the operating system knows of the user and of this process.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Platform {

// Such as "vi_VN.UTF-8", or a list with the favourite first such as "fr:vi"; empty when the user has chosen
// none.
std::string SystemLocale();

// The app's folder under $XDG_DATA_HOME, or else under ~/.local/share, as the base directories' rule has it:
// a variable that holds no absolute path is ignored, and without HOME the user database tells the home
// folder. Throws std::runtime_error when there is none. The folder is not made here, unlike SDL's own
// helper, so that a run that only answers a question leaves no trace.
std::filesystem::path UserDataFolder(std::string_view appName);

std::filesystem::path ExecutableFolder();

// Building a scene takes many large, short-lived blocks on the renderer's workers. Left alone, the C library
// would soon serve such blocks from each worker's arena and keep them there, so that the memory held would
// grow from one visit to a place to the next.
void ReturnFreedMemoryPromptly();

// Opens /dev/null on each of standard input, output and error that is closed, as launchers and service
// managers may start a program. Else the next file or connection opened would take that number, and a line
// for standard error would be written into a save or the display's connection. First of all, before anything
// opens a descriptor.
void OpenClosedStandardStreams() noexcept;

// From now on SIGTERM, SIGINT and SIGHUP (the terminal has closed) only ask the process to end, so that it
// can save and leave in good order, and cut short every wait for a file's lock (see Base::File::Lock). One
// that was ignored when the process began stays ignored. SIGPIPE is ignored from now on: a pipe whose reader
// has gone, such as standard error's, only fails the write.
void CatchEndSignals();
bool IsAskedToEnd();

// Runs `task` in a child process made for it, and waits until the child has ended. The child ends with this
// process, however this one ends, kill -9 included, and an end signal sent to the child alone ends it too.
// All that the task started ends with the child, however the child ends, kill -9 included, unless this
// process is killed in the same instant. Meanwhile the end signals that are not ignored end this process at
// once. Nothing is run once the process has been asked to end. Only while the process has one thread.
void RunInAChildProcess(const std::function<void()>& task);

}  // namespace Platform

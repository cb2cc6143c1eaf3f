// Standard error as the log writes it: whatever it is, no line waits for it.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/log.h"
#include "support/unread_pipe.h"

namespace {

using Testing::InAChildProcess;
using Testing::UnreadPipe;

bool Waits(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && (flags & O_NONBLOCK) == 0;
}

std::string Flags(int fd) {
    return Waits(fd) ? "waits" : "does not wait";
}

// A pager that is not scrolled: its lines are dropped at once, though the pipe that the process inherited
// waits and goes on waiting for the others that share it, and the next line that there is room for comes
// whole. A descriptor put in place of standard error takes the lines from then on.
TEST(Terminal, AFullPipeDropsTheLinesAtOnceAndTheNextLineThatFitsComesWhole) {
    EXPECT_EQ(InAChildProcess([] {
                  const UnreadPipe pipe;
                  ::dup2(pipe.WriteEnd(), STDERR_FILENO);
                  Base::WriteToTerminal("dropped");
                  Base::LogError("dropped too");
                  std::string said = Flags(pipe.WriteEnd()) + "; held " +
                                     (pipe.Drain() == pipe.Filler() ? "the filler" : "more");
                  Base::LogError("taken");
                  said += "; then " + pipe.Drain();

                  const UnreadPipe another(100);
                  ::dup2(another.WriteEnd(), STDERR_FILENO);
                  Base::WriteToTerminal("in the other");
                  return said + another.Drain().substr(another.Filler().size());
              }),
              "waits; held the filler; then error: taken\nin the other\n");
}

// Once standard error has been taken over, a line that a library writes there itself, past the log, waits no
// more than the log's: the pipe's own write end, as the shell holds it, still waits.
TEST(Terminal, OnceTakenOverAFullPipeHoldsUpNoWriterInTheProcess) {
    EXPECT_EQ(InAChildProcess([] {
                  const UnreadPipe pipe;
                  ::dup2(pipe.WriteEnd(), STDERR_FILENO);
                  Base::KeepStandardErrorFromWaiting();
                  const bool refused = ::write(STDERR_FILENO, "dropped\n", 8) < 0 && errno == EAGAIN;
                  std::fputs("dropped too\n", stderr);
                  std::string said = Flags(pipe.WriteEnd()) + "; " + (refused ? "refused" : "not refused") +
                                     "; held " + (pipe.Drain() == pipe.Filler() ? "the filler" : "more");
                  std::fputs("taken\n", stderr);
                  return said + "; then " + pipe.Drain();
              }),
              "waits; refused; held the filler; then taken\n");
}

// A pipe takes a line of more than PIPE_BUF bytes in part, a page at a time, where it has room for a page
// but not for the line: the next line that gets through ends it.
TEST(Terminal, ALineTakenInPartIsEndedByTheNextLineThatGetsThrough) {
    EXPECT_EQ(InAChildProcess([] {
                  const UnreadPipe pipe(4096, 2);
                  ::dup2(pipe.WriteEnd(), STDERR_FILENO);
                  Base::WriteToTerminal(std::string(5000, 'a'));
                  Base::WriteToTerminal("lost");
                  std::string said = pipe.Drain().substr(pipe.Filler().size());
                  Base::WriteToTerminal("next");
                  Base::WriteToTerminal("and the one after");
                  return said + "|" + pipe.Drain();
              }),
              std::string(4096, 'a') + "|\nnext\nand the one after\n");
}

// A stream socket, such as the journal gives, whose buffer is full.
TEST(Terminal, AFullSocketDropsTheLinesAtOnce) {
    EXPECT_EQ(InAChildProcess([] {
                  std::array<int, 2> ends{};
                  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()) != 0)
                      return std::string("socketpair");
                  const int smallest = 1;
                  ::setsockopt(ends[0], SOL_SOCKET, SO_SNDBUF, &smallest, sizeof smallest);
                  std::size_t filled = 0;
                  while (::send(ends[0], "x", 1, MSG_DONTWAIT) == 1) ++filled;
                  ::dup2(ends[0], STDERR_FILENO);
                  Base::WriteToTerminal("dropped");
                  std::string held(filled + 100, '\0');
                  const ssize_t read = ::recv(ends[1], held.data(), held.size(), MSG_DONTWAIT);
                  held.resize(read > 0 ? static_cast<std::size_t>(read) : 0);
                  std::string said = Flags(ends[0]) + "; held " +
                                     (held == std::string(filled, 'x') ? "the filler" : "more: " + held);
                  Base::WriteToTerminal("taken");
                  held.assign(100, '\0');
                  held.resize(std::max<ssize_t>(0, ::recv(ends[1], held.data(), held.size(), MSG_DONTWAIT)));
                  return said + "; then " + held;
              }),
              "waits; held the filler; then taken\n");
}

// A terminal whose output nobody reads, as a pseudo-terminal whose other side is not read, fills: from then
// on its lines are dropped at once.
TEST(Terminal, ATerminalThatNobodyReadsDropsTheLinesAtOnce) {
    EXPECT_EQ(InAChildProcess([] {
                  const int controller = ::posix_openpt(O_RDWR | O_NOCTTY);
                  if (controller < 0 || ::grantpt(controller) != 0 || ::unlockpt(controller) != 0)
                      return std::string("posix_openpt");
                  const int terminal = ::open(::ptsname(controller), O_WRONLY | O_NOCTTY);
                  if (terminal < 0) return std::string("open");
                  ::dup2(terminal, STDERR_FILENO);
                  // Far more than a terminal's buffers hold.
                  for (int line = 0; line < 10000; ++line) Base::WriteToTerminal(std::string(100, 'a'));
                  return Flags(terminal);
              }),
              "waits");
}

}  // namespace

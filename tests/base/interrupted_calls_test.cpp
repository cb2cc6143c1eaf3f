// The C library's calls that files are made, read and written with stand here in front of the real ones, so
// that a test can have each of them interrupted by a signal, as one caught during a save would, or refused.
#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "base/files.h"
#include "base/log.h"
#include "support/temp_folder.h"
#include "support/unread_pipe.h"

namespace {

// Every other call of this one, from its next on, fails with EINTR, so that each place that makes it sees
// it fail once.
std::string_view interrupted;
bool interruptedLast = false;
// Every call of this one fails with ENOSPC, as on a full disk.
std::string_view refused;
// So many of the next reads fail with EIO, as on a disk with a bad spot.
int failingReads = 0;
// The room left on the disk for writes to files: a write past it stops short, and the next one fails with
// ENOSPC.
std::size_t room = SIZE_MAX;
// Whether each file that fstatat finds is a new one, as though something kept putting new files in place.
bool replacing = false;

bool Fails(std::string_view call) {
    if (call == "read" && failingReads > 0) {
        --failingReads;
        errno = EIO;
        return true;
    }
    if (call == refused) {
        errno = ENOSPC;
        return true;
    }
    if (call != interrupted) return false;
    interruptedLast = !interruptedLast;
    if (interruptedLast) errno = EINTR;
    return interruptedLast;
}

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

mode_t ModeOf(int flags, va_list& rest) {
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, mode_t) : 0;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    static auto* const real = Real<int(const char*, int, ...)>("open");
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = ModeOf(flags, rest);
    va_end(rest);
    return Fails("open") ? -1 : real(path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
    static auto* const real = Real<int(int, const char*, int, ...)>("openat");
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = ModeOf(flags, rest);
    va_end(rest);
    return Fails("openat") ? -1 : real(folder, path, flags, mode);
}

int fstat(int fd, struct stat* status) {
    static auto* const real = Real<int(int, struct stat*)>("fstat");
    return Fails("fstat") ? -1 : real(fd, status);
}

int fstatat(int folder, const char* path, struct stat* status, int flags) {
    static auto* const real = Real<int(int, const char*, struct stat*, int)>("fstatat");
    static ino_t made = 0;
    if (Fails("fstatat")) return -1;
    const int result = real(folder, path, status, flags);
    if (result == 0 && replacing) status->st_ino = --made;
    return result;
}

int mkdir(const char* path, mode_t mode) {
    static auto* const real = Real<int(const char*, mode_t)>("mkdir");
    return Fails("mkdir") ? -1 : real(path, mode);
}

int fsync(int fd) {
    static auto* const real = Real<int(int)>("fsync");
    return Fails("fsync") ? -1 : real(fd);
}

int ftruncate(int fd, off_t size) {
    static auto* const real = Real<int(int, off_t)>("ftruncate");
    return Fails("ftruncate") ? -1 : real(fd, size);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    static auto* const real = Real<int(int, const char*, int, const char*)>("renameat");
    return Fails("renameat") ? -1 : real(fromFolder, from, toFolder, to);
}

int unlinkat(int folder, const char* path, int flags) {
    static auto* const real = Real<int(int, const char*, int)>("unlinkat");
    return Fails("unlinkat") ? -1 : real(folder, path, flags);
}

int flock(int fd, int operation) {
    static auto* const real = Real<int(int, int)>("flock");
    return Fails("flock") ? -1 : real(fd, operation);
}

ssize_t read(int fd, void* bytes, size_t count) {
    static auto* const real = Real<ssize_t(int, void*, size_t)>("read");
    return Fails("read") ? -1 : real(fd, bytes, count);
}

ssize_t pread(int fd, void* bytes, size_t count, off_t offset) {
    static auto* const real = Real<ssize_t(int, void*, size_t, off_t)>("pread");
    return Fails("pread") ? -1 : real(fd, bytes, count, offset);
}

ssize_t write(int fd, const void* bytes, size_t count) {
    static auto* const real = Real<ssize_t(int, const void*, size_t)>("write");
    if (Fails("write")) return -1;
    if (fd <= STDERR_FILENO || room == SIZE_MAX) return real(fd, bytes, count);
    if (room == 0) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t written = real(fd, bytes, std::min(count, room));
    if (written > 0) room -= written;
    return written;
}

}  // extern "C"

namespace {

namespace fs = std::filesystem;

// A save, a read, lines that fill a log and begin its next generation, a FIFO set aside, a draft removed, the
// lock taken, and a line that a full disk refuses, each with one call interrupted wherever it is made.
TEST(InterruptedCalls, CostNoSaveAndNoLine) {
    for (const std::string_view call : {"open", "openat", "fstat", "fstatat", "mkdir", "fsync", "ftruncate",
                                        "renameat", "unlinkat", "flock", "read", "pread", "write"}) {
        const Testing::TempFolder root;
        ASSERT_EQ(::mkfifo((root.Path() / "in the way.log").c_str(), 0644), 0);
        Base::WriteFileAtomically(root.Path() / "save.json.1.tmp", "left by a kill");
        const Base::Folder made(root.Path() / "new" / "data"), ready(root.Path());
        const Base::BoundedFile log(made, "a.log", 12), inTheWay(ready, "in the way.log", 100);

        interrupted = call;
        interruptedLast = false;
        try {
            Base::WriteFileAtomically(made, "save.json", "saved");
            EXPECT_EQ(Base::File(made, "save.json", O_RDONLY, Base::File::Opening::RegularOnly).ReadAll(),
                      "saved")
                << call;
            for (const char* line : {"line 1\n", "line 2\n"})
                EXPECT_EQ(log.Append(line), std::nullopt) << call;
            EXPECT_THAT(inTheWay.Append("mine\n"), testing::Optional(testing::HasSubstr("was a FIFO")))
                << call;
            EXPECT_EQ(Base::RemoveDrafts(ready), 1) << call;
            EXPECT_TRUE(Base::File(made, ".", O_RDONLY | O_DIRECTORY).TryLock()) << call;
            refused = "write";
            EXPECT_THAT([&] { (void)log.Append("3\n"); },
                        testing::Throws<std::system_error>(testing::Property(
                            &std::system_error::code, std::make_error_code(std::errc::no_space_on_device))))
                << call;
            interrupted = refused = {};

            EXPECT_EQ(Base::ReadFile(made.Path() / "a.log.old"), "line 1\n") << call;
            EXPECT_EQ(Base::ReadFile(made.Path() / "a.log"), "line 2\n") << call;
            EXPECT_EQ(Base::ReadFile(ready.Path() / "in the way.log"), "mine\n") << call;
            EXPECT_EQ(std::distance(fs::directory_iterator(made.Path()), {}), 3) << call;
        } catch (const std::exception& error) {
            interrupted = refused = {};
            ADD_FAILURE() << call << ": " << error.what();
        }
    }
}

// A read that fails is made again a few times, where it left off, and only a failure that lasts counts.
TEST(FailingReads, AreMadeAgainAFewTimes) {
    const Testing::TempFolder root;
    const std::string text(40000, 'x');
    Base::WriteFileAtomically(root.Path() / "save.json", text);
    const Base::File file(root.Path() / "save.json", O_RDONLY);
    failingReads = 3;
    EXPECT_EQ(file.ReadAll(), text);
    failingReads = 1000;
    EXPECT_THAT([&] { (void)Base::File(root.Path() / "save.json", O_RDONLY).ReadAll(); },
                testing::Throws<std::system_error>(
                    testing::Property(&std::system_error::code, std::make_error_code(std::errc::io_error))));
    failingReads = 0;
    EXPECT_EQ(Base::ReadFile(root.Path() / "save.json"), text);
}

// A full disk takes the first bytes of a line, and then refuses to let them go: the next line, once there is
// room, is not glued to them.
TEST(RefusedCalls, APartOfALineThatCannotBeCutBackIsCutBeforeTheNextLine) {
    const Testing::TempFolder root;
    const Base::BoundedFile log(root.Path() / "a.log", 100);
    ASSERT_EQ(log.Append("first\n"), std::nullopt);
    room = 4;
    refused = "ftruncate";
    EXPECT_THAT([&] { (void)log.Append("second\n"); },
                testing::ThrowsMessage<std::system_error>("cannot cut " + log.Path().string() +
                                                          " back to 6 bytes: No space left on device"));
    room = SIZE_MAX;
    refused = {};
    EXPECT_EQ(Base::ReadFile(log.Path()), "first\nseco");

    EXPECT_EQ(log.Append("third\n"), std::nullopt);
    EXPECT_EQ(Base::ReadFile(log.Path()), "first\nthird\n");
}

// A line that finds a new file at the path at each turn gives up, rather than spinning for good. The alarm
// ends a writer that would.
TEST(RefusedCalls, ALineGivesUpOnAPathThatKeepsChanging) {
    const Testing::TempFolder root;
    const Base::BoundedFile log(root.Path() / "a.log", 100);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        ::alarm(20);
        replacing = true;
        try {
            (void)log.Append("lost\n");
        } catch (const std::system_error& error) {
            ::_exit(std::string_view(error.what()).find("keeps changing") == std::string_view::npos);
        }
        ::_exit(2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Base::ReadFile(log.Path()), "");
}

// A line for standard error is written again when a signal interrupts it. Where standard error cannot be
// opened anew, as without /proc, a line goes only where poll finds room for it, and only if a pipe would take
// it whole: a longer one would wait for the reader on a description that waits.
TEST(InterruptedCalls, CostNoLineForStandardErrorWhichWithoutProcTakesOnlyWhatFitsAtOnce) {
    EXPECT_EQ(Testing::InAChildProcess([] {
                  std::string said;
                  {
                      const Testing::UnreadPipe pipe(100);
                      ::dup2(pipe.WriteEnd(), STDERR_FILENO);
                      interrupted = "write";
                      Base::WriteToTerminal("again");
                      interrupted = {};
                      said = pipe.Drain().substr(pipe.Filler().size());
                  }
                  const Testing::UnreadPipe pipe;
                  ::dup2(pipe.WriteEnd(), STDERR_FILENO);
                  refused = "open";
                  Base::WriteToTerminal("dropped");
                  refused = {};
                  said += pipe.Drain() == pipe.Filler() ? "|the filler|" : "|more|";
                  Base::WriteToTerminal(std::string(5000, 'a'));
                  Base::WriteToTerminal("taken");
                  return said + pipe.Drain();
              }),
              "again\n|the filler|taken\n");
}

}  // namespace

#include "base/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <system_error>
#include <utility>

namespace Base {
namespace {

namespace fs = std::filesystem;

// Open for reading too, to find the end of the last line.
constexpr int APPEND = O_RDWR | O_CREAT | O_APPEND;
constexpr std::string_view DRAFT_END = ".tmp";
constexpr int READ_TRIES = 4;

// Lock-free, and so safe to set in a signal handler.
std::atomic<bool> waitingForLocks = true;
static_assert(std::atomic<bool>::is_always_lock_free);

// Makes `call` again for as long as a signal interrupts it, and returns what it returned last. Never for
// close(2), which on Linux has let the descriptor go even when it says it was interrupted.
template <class Call>
auto Retrying(Call call) {
    for (;;) {
        const auto result = call();
        if (result != -1 || errno != EINTR) return result;
    }
}

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno,
                       std::string_view why = {}) {
    throw std::system_error(
        error, std::generic_category(),
        fmt::format("cannot {} {}{}{}", action, path.string(), why.empty() ? "" : ": ", why));
}

// "NAME.PID.tmp": the process number keeps two running copies of the game out of each other's draft.
std::string DraftOf(std::string_view name) {
    return fmt::format("{}.{}{}", name, ::getpid(), DRAFT_END);
}

bool IsDraft(std::string_view name) {
    if (!name.ends_with(DRAFT_END)) return false;
    name.remove_suffix(DRAFT_END.size());
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return false;
    return std::ranges::all_of(name.substr(dot + 1), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view KindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "a link";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "a device";
}

// What stands at `name` in the folder, a link itself rather than what it leads to; nothing when nothing does.
std::optional<struct stat> StatusAt(int folder, const char* name) {
    struct stat status {};
    if (Retrying([&] { return ::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW); }) != 0)
        return std::nullopt;
    return status;
}

// A deleted folder keeps its descriptor, but takes no new file.
bool IsDeleted(int folder) {
    struct stat status {};
    return folder != AT_FDCWD && Retrying([&] { return ::fstat(folder, &status); }) == 0 &&
           status.st_nlink == 0;
}

void RenameIn(const Folder& folder, const std::string& from, const std::string& to) {
    const int at = folder.Descriptor();
    if (Retrying([&] { return ::renameat(at, from.c_str(), at, to.c_str()); }) != 0)
        Fail("rename", folder.Path() / from);
}

// The folder that holds the file at `path`, for the calls that take a path.
Folder FolderOf(const fs::path& path) {
    return Folder(path.has_parent_path() ? path.parent_path() : ".");
}

// The folder and those above it that are missing.
void MakeFolders(const fs::path& path) {
    fs::path made;
    for (const fs::path& step : path) {
        made /= step;
        if (Retrying([&] { return ::mkdir(made.c_str(), 0755); }) != 0 && errno != EEXIST)
            Fail("make the folder", made);
    }
}

}  // namespace

struct Folder::Held {
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
        if (descriptor >= 0) ::close(descriptor);
    }

    int Open(const fs::path& path);
    void TakeLock(const fs::path& path);

    std::mutex mutex;
    int descriptor = -1;
    // Opened with O_PATH: it takes files but no lock, no listing and no fsync.
    bool pathOnly = false;
    // The lock is to be taken as the folder is opened.
    bool locking = false;
    bool locked = false;
    // Another holder had the lock: the folder takes no use again.
    bool refused = false;
    std::function<void()> whenRefused;
    // Why the folder, open, is held without its lock.
    std::string unlocked;
};

int Folder::Held::Open(const fs::path& path) {
    if (refused) Fail("open the folder", path, EWOULDBLOCK, "another process holds its lock");
    if (descriptor < 0) {
        const auto open = [&](int flags) {
            return Retrying([&] { return ::open(path.c_str(), flags | O_DIRECTORY | O_CLOEXEC); });
        };
        descriptor = open(O_RDONLY);
        if (descriptor < 0 && errno == ENOENT) {
            MakeFolders(path);
            descriptor = open(O_RDONLY);
        }
        // A folder that may be written but not read can still hold files, though it cannot be listed or
        // locked.
        if (descriptor < 0 && errno == EACCES) {
            descriptor = open(O_PATH);
            pathOnly = descriptor >= 0;
        }
        if (descriptor < 0) Fail("open the folder", path);
    }
    if (locking && !locked && unlocked.empty()) TakeLock(path);
    return descriptor;
}

void Folder::Held::TakeLock(const fs::path& path) {
    if (pathOnly) {
        unlocked = fmt::format("{} may be written but not read, and so takes no lock", path.string());
        return;
    }
    if (Retrying([&] { return ::flock(descriptor, LOCK_EX | LOCK_NB); }) == 0) {
        locked = true;
        return;
    }
    if (errno != EWOULDBLOCK) {
        unlocked =
            std::system_error(errno, std::generic_category(), "cannot lock the folder " + path.string())
                .what();
        return;
    }
    ::close(descriptor);
    descriptor = -1;
    refused = true;
    if (whenRefused) std::exchange(whenRefused, {})();
    Fail("open the folder", path, EWOULDBLOCK, "another process holds its lock");
}

Folder::Folder(fs::path path) : path(std::move(path)), held(std::make_shared<Held>()) {}

int Folder::Descriptor() const {
    if (!held) Fail("open the folder", path, ENOENT);
    const std::scoped_lock lock(held->mutex);
    return held->Open(path);
}

std::string Folder::Lock(std::function<void()> whenRefused) const {
    if (!held) Fail("open the folder", path, ENOENT);
    const std::scoped_lock lock(held->mutex);
    held->locking = true;
    try {
        held->Open(path);
    } catch (const std::system_error&) {
        // A refusal now is this call's to tell; only a later one is reported.
        if (!held->refused) held->whenRefused = std::move(whenRefused);
        throw;
    }
    return held->unlocked;
}

bool Folder::IsLocked() const {
    if (!held) return false;
    const std::scoped_lock lock(held->mutex);
    return held->locked;
}

std::optional<std::error_code> Folder::WhyUnwritable() const {
    if (!held) return std::nullopt;
    const std::scoped_lock lock(held->mutex);
    if (held->descriptor < 0 ||
        Retrying([&] { return ::faccessat(held->descriptor, ".", W_OK, AT_EACCESS); }) == 0)
        return std::nullopt;
    if (errno != EROFS && errno != EACCES && errno != EPERM) return std::nullopt;
    return std::error_code(errno, std::generic_category());
}

NotARegularFile::NotARegularFile(const fs::path& path, std::string_view kind)
    : std::runtime_error(fmt::format("{} is {}, not a regular file", path.string(), kind)), kind(kind) {}

LockHeldByAnother::LockHeldByAnother(const fs::path& path, bool firstOfItsSpell)
    : std::system_error(EWOULDBLOCK, std::generic_category(),
                        fmt::format("cannot lock {}: another program holds it", path.string())),
      firstOfItsSpell(firstOfItsSpell) {}

fs::path SetAside(const Folder& folder, std::string_view name) {
    std::string aside = fmt::format("{}.damaged", name);
    for (int copy = 2; StatusAt(folder.Descriptor(), aside.c_str()); ++copy) {
        aside = fmt::format("{}.damaged-{}", name, copy);
    }
    RenameIn(folder, std::string(name), aside);
    return folder.Path() / aside;
}

namespace {

// What a line for the log says of `kind` in the place of a regular file.
std::string NotRegular(std::string_view kind) {
    return fmt::format("{}, not a regular file", kind);
}

// Sets aside `name` in `folder`, which is `what`, and adds a line for the log to `said`. Another writer may
// have been first.
void SetAsideInTheWay(const Folder& folder, std::string_view name, std::string_view what,
                      std::optional<std::string>& said) {
    try {
        const std::string line =
            fmt::format("{} was {}: it is kept as {}, and a new file took its place",
                        (folder.Path() / name).string(), what, SetAside(folder, name).string());
        said = said ? fmt::format("{}; {}", *said, line) : line;
    } catch (const std::system_error& failure) {
        if (failure.code() != std::errc::no_such_file_or_directory) throw;
    }
}

// Opens `name` in `folder` with `flags`, which make it where it is missing, as a regular file of its own:
// whatever else stands there is set aside first, and `setAside` says so.
File OpenSettingAside(const Folder& folder, std::string_view name, int flags,
                      std::optional<std::string>& setAside) {
    try {
        return File(folder, name, flags, File::Opening::RegularOnly);
    } catch (const NotARegularFile& error) {
        SetAsideInTheWay(folder, name, NotRegular(error.Kind()), setAside);
    }
    return File(folder, name, flags, File::Opening::RegularOnly);
}

}  // namespace

File::File(fs::path name, int flags, Opening opening) : File(std::move(name)) {
    Open(AT_FDCWD, path.c_str(), flags, opening);
}

File::File(const Folder& folder, std::string_view name, int flags, Opening opening)
    : File(folder.Path() / name) {
    int at = -1;
    try {
        at = folder.Descriptor();
    } catch (const std::system_error& error) {
        Fail("open", error.code().value(),
             error.code() == std::errc::operation_would_block ? "another process holds its folder's lock"
                                                              : "");
    }
    Open(at, std::string(name).c_str(), flags, opening);
}

// The constructors may throw once the descriptor is the object's own: the destructor then closes it.
void File::Open(int folder, const char* name, int flags, Opening opening) {
    const auto open = [&](int more) {
        return Retrying([&] { return ::openat(folder, name, flags | O_CLOEXEC | more, 0644); });
    };
    const auto fail = [&](int error) {
        if (error == ENOENT && IsDeleted(folder)) Fail("open", error, "its folder has been deleted");
        Fail("open", error);
    };
    if (opening == Opening::FollowingLinks) {
        fd = open(0);
        if (fd < 0) fail(errno);
        return;
    }
    // O_NONBLOCK keeps a FIFO or a device from holding the opening up, and O_NOCTTY keeps a terminal from
    // becoming the process's own.
    fd = open(O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    const int error = errno;
    // What stands at the path tells whether a failure (ELOOP for a link, ENXIO for a FIFO without a reader,
    // EISDIR for a folder) came for want of a regular file.
    struct stat opened {};
    const std::optional<struct stat> standing =
        fd >= 0 ? (Retrying([&] { return ::fstat(fd, &opened); }) == 0 ? std::optional(opened) : std::nullopt)
                : StatusAt(folder, name);
    if (standing && !S_ISREG(standing->st_mode)) throw NotARegularFile(path, KindOf(standing->st_mode));
    if (fd < 0) fail(error);
    const int mode = ::fcntl(fd, F_GETFL);
    if (mode < 0 || ::fcntl(fd, F_SETFL, mode & ~O_NONBLOCK) != 0) Fail("open");
}

File::File(fs::path name) : path(std::move(name)) {}

File::File(File&& other) noexcept : path(std::move(other.path)), fd(std::exchange(other.fd, -1)) {}

File::~File() {
    if (fd >= 0) ::close(fd);
}

std::string File::ReadAll(std::size_t limitBytes) const {
    // Some files, such as those of /proc, tell no size: the count below holds them to the limit too.
    const auto tooLarge = [&] { Fail(fmt::format("read more than {} bytes of", limitBytes), EFBIG); };
    if (Size() > limitBytes) tooLarge();

    std::string contents;
    std::array<char, 16384> block;
    for (;;) {
        // A failed read moves the file's offset by nothing: the next begins where it did.
        ssize_t count = -1;
        for (int tried = 0; count < 0 && tried < READ_TRIES; ++tried)
            count = Retrying([&] { return ::read(fd, block.data(), block.size()); });
        if (count < 0) Fail("read");
        if (count == 0) return contents;
        if (std::cmp_greater(count, limitBytes - contents.size())) tooLarge();
        contents.append(block.data(), count);
    }
}

void File::WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t count = Retrying([&] { return ::write(fd, bytes.data(), bytes.size()); });
        if (count < 0) Fail("write");
        bytes.remove_prefix(count);
    }
}

// EINVAL comes from file systems that have nothing to flush.
void File::Sync() const {
    if (Retrying([&] { return ::fsync(fd); }) != 0 && errno != EINVAL) Fail("flush");
}

void File::CutTo(std::uintmax_t size) const {
    if (Retrying([&] { return ::ftruncate(fd, static_cast<off_t>(size)); }) != 0)
        throw std::system_error(errno, std::generic_category(),
                                fmt::format("cannot cut {} back to {} bytes", path.string(), size));
}

std::uintmax_t File::EndOfLastLine() const {
    std::array<char, 4096> block;
    for (std::uintmax_t end = Size(); end > 0;) {
        const std::size_t count = std::min<std::uintmax_t>(end, block.size());
        const std::uintmax_t start = end - count;
        const ssize_t got =
            Retrying([&] { return ::pread(fd, block.data(), count, static_cast<off_t>(start)); });
        if (got < 0) Fail("read");
        // Short only when the file has shrunk meanwhile: what was not read has gone.
        const std::string_view read(block.data(), got);
        if (const std::size_t last = read.rfind('\n'); last != std::string_view::npos)
            return start + last + 1;
        end = start;
    }
    return 0;
}

std::uintmax_t File::Size() const {
    struct stat status {};
    if (Retrying([&] { return ::fstat(fd, &status); }) != 0) Fail("examine");
    return status.st_size;
}

// A blocking flock would end only for a signal; tries in between sleeps end when the time is up too. The
// sleeps are short, so that a writer that keeps taking the lock again at once leaves the others a chance, and
// grow, so that a long wait costs few tries.
bool File::Lock(std::chrono::milliseconds patience) const {
    using namespace std::chrono;
    const steady_clock::time_point deadline = steady_clock::now() + patience;
    nanoseconds pause = microseconds(50);
    while (!TryLock()) {
        const nanoseconds left = deadline - steady_clock::now();
        if (left <= nanoseconds::zero() || !waitingForLocks) return false;
        const timespec sleep{.tv_sec = 0, .tv_nsec = static_cast<long>(std::min(pause, left).count())};
        if (::nanosleep(&sleep, nullptr) != 0) return false;
        pause = std::min<nanoseconds>(pause * 2, milliseconds(10));
    }
    return true;
}

void StopWaitingForLocks() noexcept {
    waitingForLocks = false;
}

bool File::TryLock() const {
    if (Retrying([&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) == 0) return true;
    if (errno != EWOULDBLOCK) Fail("lock");
    return false;
}

bool File::IsAt(const Folder& folder, std::string_view name) const {
    struct stat opened {};
    if (Retrying([&] { return ::fstat(fd, &opened); }) != 0) Fail("examine");
    const std::optional<struct stat> named = StatusAt(folder.Descriptor(), std::string(name).c_str());
    return named && named->st_dev == opened.st_dev && named->st_ino == opened.st_ino;
}

void File::Fail(std::string_view action, int error, std::string_view why) const {
    Base::Fail(action, path, error, why);
}

namespace {

// Makes the rename of `name` durable. A folder held only as a path takes no fsync: the whole file system is
// synced instead, through the file, which such a folder still lets be opened.
void SyncFolder(const Folder& folder, const std::string& name) {
    const int at = folder.Descriptor();
    if (Retrying([&] { return ::fsync(at); }) == 0 || errno == EINVAL) return;
    if (errno != EBADF) Fail("flush", folder.Path());
    const int file = Retrying([&] { return ::openat(at, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC); });
    if (file < 0) Fail("flush", folder.Path() / name);
    const int synced = Retrying([&] { return ::syncfs(file); });
    const int error = errno;
    ::close(file);
    if (synced != 0) Fail("flush", folder.Path() / name, error);
}

}  // namespace

std::string ReadFile(const fs::path& path) {
    return File(path, O_RDONLY).ReadAll();
}

std::optional<std::string> WriteFileAtomically(const Folder& folder, std::string_view name,
                                               std::string_view contents) {
    const std::string draft = DraftOf(name);
    std::optional<std::string> setAside;
    try {
        const File file = OpenSettingAside(folder, draft, O_WRONLY | O_CREAT | O_TRUNC, setAside);
        file.WriteAll(contents);
        file.Sync();
        RenameIn(folder, draft, std::string(name));
    } catch (...) {
        // The folder is open by now if this write made a draft in it.
        try {
            Retrying([&] { return ::unlinkat(folder.Descriptor(), draft.c_str(), 0); });
        } catch (const std::system_error&) {
        }
        throw;
    }
    SyncFolder(folder, std::string(name));
    return setAside;
}

std::optional<std::string> WriteFileAtomically(const fs::path& path, std::string_view contents) {
    return WriteFileAtomically(FolderOf(path), path.filename().native(), contents);
}

int RemoveDrafts(const Folder& folder) {
    // A folder that cannot be read holds no draft that could be removed. The listing needs a descriptor of
    // its own, which it closes.
    int at = -1;
    try {
        at = folder.Descriptor();
    } catch (const std::system_error&) {
        return 0;
    }
    const int listed = Retrying([&] { return ::openat(at, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (listed < 0) return 0;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::fdopendir(listed), ::closedir);
    if (!listing) {
        ::close(listed);
        return 0;
    }
    int removed = 0;
    while (const dirent* entry = ::readdir(listing.get())) {
        if (!IsDraft(entry->d_name)) continue;
        const std::optional<struct stat> status = StatusAt(at, entry->d_name);
        if (!status) continue;
        if (!S_ISDIR(status->st_mode)) {
            if (Retrying([&] { return ::unlinkat(at, entry->d_name, 0); }) == 0) ++removed;
            continue;
        }
        try {
            SetAside(folder, entry->d_name);
            ++removed;
        } catch (const std::system_error&) {
        }
    }
    return removed;
}

BoundedFile::BoundedFile(const fs::path& path, std::size_t limitBytes)
    : BoundedFile(FolderOf(path), path.filename(), limitBytes) {}

std::optional<std::string> BoundedFile::Append(std::string_view line) const {
    using namespace std::chrono_literals;
    // Each turn writes the line or finds the path changed: by this writer, which makes a new generation once,
    // or by others, which each time wrote a whole generation meanwhile. So a line needs two or three turns,
    // and only a path that something keeps undoing can take all of these.
    constexpr int TURNS = 100;
    if (line.size() > limitBytes) throw std::length_error("a line is too long for " + Path().string());
    std::optional<std::string> setAside;
    for (int turn = 0; turn < TURNS; ++turn) {
        const File file = OpenSettingAside(folder, name, APPEND, setAside);
        if (!file.Lock(lockRefused->load() ? 0ms : 1000ms))
            throw LockHeldByAnother(Path(), /*firstOfItsSpell=*/!lockRefused->exchange(true));
        lockRefused->store(false);
        // Between the opening and the lock, another writer may have made this file the old generation.
        if (!file.IsAt(folder, name)) continue;
        std::uintmax_t size = file.Size();
        if (size + line.size() > limitBytes) {
            // As it stands, a part of a line included: only the file that takes the line is cut back. Writers
            // waiting for this file's lock will find that it is no longer at the path.
            MakeOld(file, setAside);
            continue;
        }
        if (const std::uintmax_t whole = file.EndOfLastLine(); whole < size) {
            file.CutTo(whole);
            size = whole;
        }
        // O_APPEND puts the line at the end even should a writer that keeps no lock share the file.
        try {
            file.WriteAll(line);
        } catch (const std::system_error&) {
            // A full disk takes what fits: the next line, once there is room, must not be glued to a part.
            file.CutTo(size);
            throw;
        }
        return setAside;
    }
    Base::Fail("write a line to", Path(), EAGAIN, "what stands there keeps changing");
}

std::optional<std::string> BoundedFile::Prepare() const {
    std::optional<std::string> setAside;
    OpenSettingAside(folder, name, APPEND, setAside);
    return setAside;
}

// A rename would put the file in place of a link or a FIFO, losing it, and cannot replace a folder. Nor would
// it change anything in place of another name of the file itself.
void BoundedFile::MakeOld(const File& file, std::optional<std::string>& setAside) const {
    const std::string old = name + ".old";
    const std::optional<struct stat> status = StatusAt(folder.Descriptor(), old.c_str());
    if (status && !S_ISREG(status->st_mode)) {
        SetAsideInTheWay(folder, old, NotRegular(KindOf(status->st_mode)), setAside);
    } else if (status && file.IsAt(folder, old)) {
        SetAsideInTheWay(folder, old, fmt::format("another name of {}, not a file of its own", name),
                         setAside);
    }
    RenameIn(folder, name, old);
}

}  // namespace Base

#include "base/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace Base {
namespace {

namespace fs = std::filesystem;

constexpr int APPEND = O_WRONLY | O_CREAT | O_APPEND;
constexpr std::string_view DRAFT_END = ".tmp";

// "NAME.PID.tmp": the process number keeps two running copies of the game out of each other's draft.
fs::path DraftOf(const fs::path& path) {
    return fmt::format("{}.{}{}", path.string(), ::getpid(), DRAFT_END);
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

}  // namespace

NotARegularFile::NotARegularFile(const fs::path& path, std::string_view kind)
    : std::runtime_error(fmt::format("{} is {}, not a regular file", path.string(), kind)), kind(kind) {}

fs::path SetAside(const fs::path& path) {
    fs::path aside = fs::path(path) += ".damaged";
    for (int copy = 2; fs::symlink_status(aside).type() != fs::file_type::not_found; ++copy) {
        aside = fmt::format("{}.damaged-{}", path.string(), copy);
    }
    fs::rename(path, aside);
    return aside;
}

// The body may throw once the descriptor is the object's own: the destructor then closes it.
File::File(fs::path name, int flags, Opening opening) : File(std::move(name)) {
    if (opening == Opening::FollowingLinks) {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
        if (fd < 0) Fail("open");
        return;
    }
    // O_NONBLOCK keeps a FIFO or a device from holding the opening up, and O_NOCTTY keeps a terminal from
    // becoming the process's own.
    fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    const int error = errno;
    // What stands at the path tells whether a failure (ELOOP for a link, ENXIO for a FIFO without a reader,
    // EISDIR for a folder) came for want of a regular file.
    struct stat status {};
    if (fd >= 0 ? ::fstat(fd, &status) == 0 : ::lstat(path.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) throw NotARegularFile(path, KindOf(status.st_mode));
    }
    if (fd < 0) Fail("open", error);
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
    while (const ssize_t count = ::read(fd, block.data(), block.size())) {
        if (count < 0 && errno != EINTR) Fail("read");
        if (count <= 0) continue;
        if (std::cmp_greater(count, limitBytes - contents.size())) tooLarge();
        contents.append(block.data(), count);
    }
    return contents;
}

void File::WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t count = ::write(fd, bytes.data(), bytes.size());
        if (count > 0) bytes.remove_prefix(count);
        if (count < 0 && errno != EINTR) Fail("write");
    }
}

// EINVAL comes from file systems that have nothing to flush.
void File::Sync() const {
    if (::fsync(fd) != 0 && errno != EINVAL) Fail("flush");
}

void File::CutTo(std::uintmax_t size) const {
    while (::ftruncate(fd, static_cast<off_t>(size)) != 0) {
        if (errno != EINTR) Fail(fmt::format("cut back to {} bytes", size));
    }
}

std::uintmax_t File::Size() const {
    struct stat status {};
    if (::fstat(fd, &status) != 0) Fail("examine");
    return status.st_size;
}

void File::Lock() const {
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) Fail("lock");
    }
}

bool File::TryLock() const {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return false;
        if (errno != EINTR) Fail("lock");
    }
    return true;
}

bool File::IsAtItsPath() const {
    struct stat opened {
    }, named{};
    if (::fstat(fd, &opened) != 0) Fail("examine");
    return ::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

void File::Fail(std::string_view action, int error) const {
    throw std::system_error(error, std::generic_category(),
                            fmt::format("cannot {} {}", action, path.string()));
}

std::string ReadFile(const fs::path& path) {
    return File(path, O_RDONLY).ReadAll();
}

void WriteFileAtomically(const fs::path& path, std::string_view contents) {
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);

    const fs::path draft = DraftOf(path);
    try {
        const File file(draft, O_WRONLY | O_CREAT | O_TRUNC, File::Opening::RegularOnly);
        file.WriteAll(contents);
        file.Sync();
        fs::rename(draft, path);
    } catch (...) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
    File(folder, O_RDONLY | O_DIRECTORY).Sync();
}

int RemoveDrafts(const fs::path& folder) {
    int removed = 0;
    std::error_code error;  // A folder that cannot be read holds no draft that could be removed.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (IsDraft(entry.path().filename().native()) && entry.is_regular_file(error) &&
            fs::remove(entry.path(), error))
            ++removed;
    }
    return removed;
}

namespace {

// Sets aside `path`, which is `kind`, and adds a line for the log to `said`. Another writer may have been
// first.
void SetAsideInTheWay(const fs::path& path, std::string_view kind, std::optional<std::string>& said) {
    try {
        const std::string line =
            fmt::format("{} was {}, not a regular file: it is kept as {}, and a new file took its place",
                        path.string(), kind, SetAside(path).string());
        said = said ? fmt::format("{}; {}", *said, line) : line;
    } catch (const fs::filesystem_error& failure) {
        if (failure.code() != std::errc::no_such_file_or_directory) throw;
    }
}

}  // namespace

std::optional<std::string> BoundedFile::Append(std::string_view line) const {
    if (line.size() > limitBytes) throw std::length_error("a line is too long for " + path.string());
    std::optional<std::string> setAside;
    for (;;) {
        const File file = Open(setAside);
        file.Lock();
        // Between the opening and the lock, another writer may have made this file the old generation.
        if (!file.IsAtItsPath()) continue;
        const std::uintmax_t size = file.Size();
        if (size + line.size() > limitBytes) {
            // Writers waiting for this file's lock will find that it is no longer at the path.
            MakeOld(setAside);
            continue;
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
}

std::optional<std::string> BoundedFile::Prepare() const {
    std::optional<std::string> setAside;
    Open(setAside);
    return setAside;
}

File BoundedFile::Open(std::optional<std::string>& setAside) const {
    try {
        return File(path, APPEND, File::Opening::RegularOnly);
    } catch (const NotARegularFile& error) {
        SetAsideInTheWay(path, error.Kind(), setAside);
    } catch (const std::system_error& error) {
        if (error.code() != std::errc::no_such_file_or_directory) throw;
        std::error_code ignored;  // Opening the file below tells what matters.
        fs::create_directories(path.parent_path(), ignored);
    }
    return File(path, APPEND, File::Opening::RegularOnly);
}

// A rename would put the file in place of a link or a FIFO, losing it, and cannot replace a folder.
void BoundedFile::MakeOld(std::optional<std::string>& setAside) const {
    const fs::path old = fs::path(path) += ".old";
    struct stat status {};
    if (::lstat(old.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        SetAsideInTheWay(old, KindOf(status.st_mode), setAside);
    fs::rename(path, old);
}

}  // namespace Base

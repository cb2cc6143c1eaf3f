// Whole-file reads and writes, open files and folders, and files of lines that keep to a size. Failures
// are std::system_error, and their text names the file. Every call that these make is made again when a
// signal interrupts it, so that a caught signal never costs a save or a line. The one exception is the wait
// for a lock that another holds (see File::Lock).
#pragma once

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace Base {

// A folder held open. Whatever is made, read, renamed or removed through it happens in this very folder,
// wherever it is moved to; once it is deleted, that fails with ENOENT, and nothing lands in a folder made
// at its path since. It is made, where missing, and opened at its first use, and held from then on by this
// value and all its copies.
//
// A folder may also be locked (see Lock): it then holds the kernel's advisory lock on itself from the moment
// it is opened, or never takes another use.
class Folder {
public:
    // No folder: every use fails.
    Folder() = default;
    explicit Folder(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path; }
    // Throws when the folder can be neither found nor made, and with EWOULDBLOCK when another holder has the
    // lock that it was to take.
    int Descriptor() const;

    // Opens the folder and takes its lock, to hold it for as long as the folder is held, and returns why it
    // is held unlocked, if it is: opened only as a path, since it may be written but not read, or on a file
    // system that locks no folders. Throws as Descriptor does; with EWOULDBLOCK when another open file holds
    // the lock, in this process or any other. A folder that cannot be opened yet takes the lock once it is
    // opened; if another has it by then, the folder is given up for good, every later use fails with
    // EWOULDBLOCK, and `whenRefused` is called, once, at that moment.
    std::string Lock(std::function<void()> whenRefused) const;
    bool IsLocked() const;
    // Why no file can be made in the folder, which is open, as its mount and its mode tell: EROFS, EACCES or
    // EPERM. Nothing when one can, or when the folder is not open.
    std::optional<std::error_code> WhyUnwritable() const;

private:
    struct Held;

    std::filesystem::path path;
    std::shared_ptr<Held> held;
};

std::string ReadFile(const std::filesystem::path& path);

// Replaces the file `name` in `folder`. A kill or a power cut at any moment leaves either the old contents
// or the new, and maybe a draft beside them. Once the new file is renamed into place the write is done: the
// folder is then synced through its own descriptor, or, where that is only a path, with the whole file
// system. Whatever else than a regular file stands at the draft's name is set aside (see SetAside), and the
// returned line says so.
std::optional<std::string> WriteFileAtomically(const Folder& folder, std::string_view name,
                                               std::string_view contents);
// The same for the file at `path`, making its folder when needed.
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);
// Removes the drafts that killed writes left in `folder`, and tells how many there were. A link is removed,
// never followed, and a folder, whose contents are none of a draft's, is set aside. Only for a caller that
// knows no write is under way there: a live draft looks no different.
int RemoveDrafts(const Folder& folder);

// Something other than a regular file stands where one should: a link, a folder, a FIFO, a socket or a
// device.
class NotARegularFile : public std::runtime_error {
public:
    NotARegularFile(const std::filesystem::path& path, std::string_view kind);

    // "a link", "a folder", "a FIFO", "a socket" or "a device".
    const std::string& Kind() const { return kind; }

private:
    std::string kind;
};

// Moves whatever stands at `name` in `folder` out of the way, as "<name>.damaged", or "<name>.damaged-2"
// and so on: an earlier one keeps its name, since it may be the one worth rescuing. A link is moved, never
// followed. Returns the new path.
std::filesystem::path SetAside(const Folder& folder, std::string_view name);

// An open file, closed with this object.
class File {
public:
    enum class Opening {
        FollowingLinks,
        // Only a regular file that stands at the path itself. Neither a link at the last step of the path
        // is followed nor a FIFO or a device waited on: whatever else stands there is NotARegularFile at
        // once.
        RegularOnly,
    };

    // `flags` are those of open(2); with O_CREAT a missing file is made.
    File(std::filesystem::path path, int flags, Opening opening = Opening::FollowingLinks);
    // The file `name` in `folder`.
    File(const Folder& folder, std::string_view name, int flags, Opening opening = Opening::FollowingLinks);
    File(File&& other) noexcept;
    File& operator=(File&&) = delete;
    ~File();

    // Fails with EFBIG, keeping nothing, when the file holds more than `limitBytes`. A read that fails is
    // made again a few times before the failure counts, since a disk's error may pass.
    std::string ReadAll(std::size_t limitBytes = SIZE_MAX) const;
    void WriteAll(std::string_view bytes) const;
    // Drops all past the first `size` bytes.
    void CutTo(std::uintmax_t size) const;
    // The size of the file without what follows its last newline: all of it when it ends in one, 0 when it
    // holds none. Only for a file open for reading.
    std::uintmax_t EndOfLastLine() const;
    // Makes what was written durable.
    void Sync() const;
    std::uintmax_t Size() const;
    // Waits, for `patience` at most, until no other open file holds the advisory lock on this file, in this
    // process or any other, and then holds it until closed. Tells whether it got it. A signal that the
    // process catches cuts the wait short, and so does StopWaitingForLocks: both ask the process to end,
    // which no holder of the lock may keep it from.
    bool Lock(std::chrono::milliseconds patience) const;
    // Takes the lock if no other open file holds it, and tells whether it did.
    bool TryLock() const;
    // Whether `name` in `folder` still names this file, rather than one that has been put in its place.
    bool IsAt(const Folder& folder, std::string_view name) const;

private:
    explicit File(std::filesystem::path path);
    void Open(int folder, const char* name, int flags, Opening opening);
    [[noreturn]] void Fail(std::string_view action, int error = errno, std::string_view why = {}) const;

    std::filesystem::path path;
    int fd = -1;
};

// From now on every wait for a lock (see File::Lock) only tries it, whichever thread waits: for a process
// that has been asked to end. May be called in a signal handler.
void StopWaitingForLocks() noexcept;

// A line that a file of lines refused since another open file held its lock (see BoundedFile). Unlike the
// other failures, it passes of itself, once the holder lets go.
class LockHeldByAnother : public std::system_error {
public:
    LockHeldByAnother(const std::filesystem::path& path, bool firstOfItsSpell);

    // Whether this is the refusal that waited for the lock, the first since a line last got it, by the file
    // or a copy: the others of the spell only tried it.
    bool FirstOfItsSpell() const { return firstOfItsSpell; }

private:
    bool firstOfItsSpell;
};

// A file of lines that never outgrows its limit: when the next line would take it over, it becomes
// "<name>.old", in place of the last one, and a new file begins.
//
// Any number of writers may share the file, threads and processes alike: each one checks the size, turns the
// file into the old generation and appends its line while it holds the file's lock. So no line is lost or
// split, and "<name>.old" always holds a whole generation, full to within a line of the limit.
//
// The file is only ever a regular file of its own. Anything else in its place, a link above all, which would
// send the lines elsewhere, is set aside (see SetAside) and a new file begins; nothing is followed or waited
// on. So is anything else in the old generation's place, which the file could not take.
//
// That includes another name of the file itself in the old generation's place, which would make the turn
// into the old generation change nothing.
//
// A line that cannot be written whole, on a full disk, leaves no part of itself, and the file takes lines
// again once there is room. Should even the cutting back of its part fail, or a writer be killed in the
// middle of a line, the next line first cuts the file back to its last newline: no line is ever glued to a
// part. Only the file that takes the line is cut: one that the line would take over the limit becomes the old
// generation whole, as it stands.
//
// No line waits long: when another holds the file's lock for about a second, or the wait is cut short (see
// File::Lock), the line is refused. From then on the lines only try the lock, without waiting, until one gets
// it, so that a lock that someone keeps costs one wait and not one for each line. Nor does a line loop: when
// what stands at the path keeps changing under it, past a few turns it is refused.
class BoundedFile {
public:
    BoundedFile(Folder folder, std::string name, std::size_t limitBytes)
        : folder(std::move(folder)), name(std::move(name)), limitBytes(limitBytes) {}
    // The file at `path`, in a folder of its own for the one above it.
    BoundedFile(const std::filesystem::path& path, std::size_t limitBytes);

    // Writes `line`, which ends in a newline, in one piece. Returns a line for the log when something had to
    // be set aside first. Throws std::length_error when the line alone is over the limit, LockHeldByAnother
    // when the lock is refused, and std::system_error when the line is refused for any other reason.
    [[nodiscard]] std::optional<std::string> Append(std::string_view line) const;
    // Makes the file where it is missing, setting aside what is in its place, and returns what Append does.
    // Throws when no line could be written.
    [[nodiscard]] std::optional<std::string> Prepare() const;

    std::filesystem::path Path() const { return folder.Path() / name; }
    std::size_t LimitBytes() const { return limitBytes; }

private:
    // Turns `file`, which stands at the path, into "<name>.old", setting aside whatever stands there that it
    // could not replace.
    void MakeOld(const File& file, std::optional<std::string>& setAside) const;

    Folder folder;
    std::string name;
    std::size_t limitBytes;
    // Whether the last wait for the lock, by this value or a copy, came to nothing.
    std::shared_ptr<std::atomic<bool>> lockRefused = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace Base

#include "base/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <system_error>

namespace Base {
namespace {

namespace fs = std::filesystem;

class File {
public:
    File(fs::path name, int flags)
        : path(std::move(name)), fd(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (fd < 0) Fail("open");
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { ::close(fd); }

    std::string ReadAll() const {
        std::string contents;
        std::array<char, 16384> block;
        while (const ssize_t count = ::read(fd, block.data(), block.size())) {
            if (count > 0) contents.append(block.data(), count);
            if (count < 0 && errno != EINTR) Fail("read");
        }
        return contents;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(fd, bytes.data(), bytes.size());
            if (count > 0) bytes.remove_prefix(count);
            if (count < 0 && errno != EINTR) Fail("write");
        }
    }

    // EINVAL comes from file systems that have nothing to flush.
    void Sync() const {
        if (::fsync(fd) != 0 && errno != EINVAL) Fail("flush");
    }

private:
    [[noreturn]] void Fail(std::string_view action) const {
        const int error = errno;
        throw std::system_error(error, std::generic_category(),
                                fmt::format("cannot {} {}", action, path.string()));
    }

    fs::path path;
    int fd;
};

constexpr int APPEND = O_WRONLY | O_CREAT | O_APPEND;

}  // namespace

std::string ReadFile(const fs::path& path) {
    return File(path, O_RDONLY).ReadAll();
}

void WriteFileAtomically(const fs::path& path, std::string_view contents) {
    const fs::path folder = fs::absolute(path).parent_path();
    fs::create_directories(folder);

    // The process number keeps two running copies of the game out of each other's draft.
    const fs::path draft = fmt::format("{}.{}.tmp", path.string(), ::getpid());
    try {
        const File file(draft, O_WRONLY | O_CREAT | O_TRUNC);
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

void BoundedFile::Append(std::string_view line) const {
    if (line.size() > limitBytes) throw std::length_error("a line is too long for " + path.string());
    std::error_code missing;  // Opening the file below tells what matters when there is none.
    const std::uintmax_t size = fs::file_size(path, missing);
    if (missing)
        fs::create_directories(path.parent_path(), missing);
    else if (size + line.size() > limitBytes)
        fs::rename(path, fs::path(path) += ".old");
    // With O_APPEND one write puts the line whole at the end, even while another copy of the game writes.
    File(path, APPEND).WriteAll(line);
}

bool BoundedFile::Prepare() const {
    std::error_code ignored;  // Opening the file tells all that matters.
    fs::create_directories(path.parent_path(), ignored);
    const int fd = ::open(path.c_str(), APPEND | O_CLOEXEC, 0644);
    if (fd >= 0) ::close(fd);
    return fd >= 0;
}

}  // namespace Base

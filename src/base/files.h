// Whole-file reads and writes, and files of lines that keep to a size. Failures are std::system_error, and
// their text names the file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Base {

std::string ReadFile(const std::filesystem::path& path);

// Replaces the file, making its folder when needed. A kill or a power cut at any moment leaves either
// the old contents or the new.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

// A file of lines that never outgrows its limit: when the next line would take it over, it becomes
// "<name>.old", in place of the last one, and a new file begins. One writer at a time.
class BoundedFile {
public:
    BoundedFile(std::filesystem::path path, std::size_t limitBytes)
        : path(std::move(path)), limitBytes(limitBytes) {}

    // Writes `line`, which ends in a newline, in one piece, making the folder when needed. Throws
    // std::length_error when the line alone is over the limit.
    void Append(std::string_view line) const;
    // Makes the folder and the file where they are missing, and tells whether lines can be written.
    bool Prepare() const;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    std::size_t limitBytes;
};

}  // namespace Base

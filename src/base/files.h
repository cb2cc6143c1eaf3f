// Whole-file reads and writes. Failures are std::system_error, and their text names the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Base {

std::string ReadFile(const std::filesystem::path& path);

// Replaces the file, making its folder when needed. A kill or a power cut at any moment leaves either
// the old contents or the new.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace Base

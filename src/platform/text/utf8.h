#pragma once

#include <string>
#include <string_view>

namespace Platform {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// Each byte that begins no well-formed sequence gives one replacement character.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace Platform

// Letter case and digits of the notations. Unlike <cctype>, these ignore the player's locale and take any
// char.
#pragma once

namespace Sanqo::Core::Ascii {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char ToUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace Sanqo::Core::Ascii

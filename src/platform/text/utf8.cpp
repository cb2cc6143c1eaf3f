/*
 * Decodes UTF-8 one lead byte at a time: the count of its leading one bits gives the length, and
 * DecodeSequence checks and joins the bytes.
 */
#include "platform/text/utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace Platform {
namespace {

// The character of a sequence of two to four bytes, unless it is cut short, overlong or out of range.
std::optional<char32_t> DecodeSequence(std::string_view bytes, std::size_t length) {
    constexpr std::array<char32_t, 5> LOWEST{0, 0, 0x80, 0x800, 0x10000};
    if (length < 2 || length >= LOWEST.size() || length > bytes.size()) return {};

    // The mask keeps the lead byte's own bits, 0x0F for three bytes. E5 9C 8B gives 5, then 0x15C,
    // then 0x570B.
    char32_t character = bytes[0] & (0x7F >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return {};
        character = (character << 6) | (byte & 0x3F);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < LOWEST[length] || character > 0x10FFFF || isSurrogate) return {};
    return character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const std::size_t length = std::countl_one(lead);
        const auto sequence = DecodeSequence(text, length);
        characters += length == 0 ? lead : sequence.value_or(REPLACEMENT_CHARACTER);
        // After a failure only one byte is skipped, so a good character behind a broken sequence
        // survives: E5 9C 41 gives two replacements and "A".
        text.remove_prefix(sequence ? length : 1);
    }
    return characters;
}

}  // namespace Platform

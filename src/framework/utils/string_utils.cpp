/*
 * Turns lists, durations, progress and colours into text and parses lists and colours back. Both
 * parsers go through ParseWhole; the list parser throws on a bad piece, while the colour parser
 * falls back to white. The duration and percentage functions share Truncate, which cuts fractions
 * instead of rounding them.
 */
#include "framework/utils/string_utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace TolkCommon::Utils {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text, int base) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number, base);
    // Stopping short of the end counts as failure, so 12a gives nothing, as do an empty piece and
    // a number out of range.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

int Truncate(float value) {
    return Base::RoundToEven(std::trunc(value));
}

}  // namespace

std::optional<std::vector<int>> StringUtils::IntArrayFromString(std::string_view value) {
    if (value.empty()) return std::nullopt;
    std::vector<int> numbers;
    for (std::size_t begin = 0; begin <= value.size();) {
        // The last piece has no separator, so its end is the text's size; begin then lands one
        // past it and ends the loop. A trailing separator, as in 1;2;, leaves an empty piece,
        // which throws.
        const std::size_t end = std::min(value.find(STRING_ELEMENT_SEPARATOR, begin), value.size());
        const std::string_view piece = value.substr(begin, end - begin);
        const auto number = ParseWhole<int>(piece, 10);
        if (!number) throw std::invalid_argument(fmt::format("\"{}\" is not a whole number", piece));
        numbers.push_back(*number);
        begin = end + STRING_ELEMENT_SEPARATOR.size();
    }
    return numbers;
}

std::string StringUtils::StringFromIntArray(std::span<const int> array) {
    return fmt::format("{}", fmt::join(array, STRING_ELEMENT_SEPARATOR));
}

std::string StringUtils::FormatMinutesSecond(float seconds) {
    // 3725 s is 62 whole minutes, shown as 02 after the modulo, and 5 s: 02:05.
    return fmt::format("{:02}:{}", Truncate(seconds) / 60 % 60, FormatSeconds(seconds));
}

std::string StringUtils::FormatSeconds(float seconds) {
    return fmt::format("{:02}", Truncate(seconds) % 60);
}

int StringUtils::Percent(float progress) {
    return Truncate(progress * 100);
}

std::string StringUtils::FormatPercentage(float progress, std::string_view prefixText) {
    return fmt::format("{0}{1}%", prefixText, Percent(progress));
}

std::string StringUtils::FormatTextWithColor(std::string_view text, Base::Color color) {
    // Clamping keeps each channel within two hex digits; 0.5 becomes 127.5, rounded to 128 and
    // written as 80. Alpha is not written.
    const auto byte = [](float channel) { return Base::RoundToEven(Base::Clamp01(channel) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b),
                       text);
}

std::string StringUtils::FormatTextBold(std::string_view text) {
    return fmt::format("<b>{}</b>", text);
}

Base::Color ColorUtils::ColorFromString(std::string_view colorString) {
    if (colorString.starts_with('#')) colorString.remove_prefix(1);
    const std::size_t length = colorString.size();
    if (length != 3 && length != 4 && length != 6 && length != 8) return Base::WHITE;

    const std::size_t digits = length >= 6 ? 2 : 1;
    // Starting from white leaves the fourth channel as it is when only three are given.
    Base::Color color = Base::WHITE;
    for (std::size_t channel = 0; channel * digits < length; ++channel) {
        const auto value = ParseWhole<unsigned>(colorString.substr(channel * digits, digits), 16);
        if (!value) return Base::WHITE;
        // Dividing by 15 makes a short digit equal its doubled form: 8 / 15 is the same as
        // hexadecimal 88, 136 / 255.
        color[static_cast<int>(channel)] = static_cast<float>(*value) / (digits == 2 ? 255.0f : 15.0f);
    }
    return color;
}

}  // namespace TolkCommon::Utils

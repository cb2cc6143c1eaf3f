// Conversions between numbers, colours and texts.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/maths.h"

namespace TolkCommon::Utils {

struct StringUtils {
    static constexpr std::string_view STRING_ELEMENT_SEPARATOR = ";";

    // Nothing for the empty text. Throws std::invalid_argument for a piece that is not a 32-bit number.
    static std::optional<std::vector<int>> IntArrayFromString(std::string_view value);
    static std::string StringFromIntArray(std::span<const int> array);

    // Components of a duration: whole hours and fractions of a second drop out.
    static std::string FormatMinutesSecond(float seconds);
    static std::string FormatSeconds(float seconds);

    // The progress in hundredths, cut toward zero.
    static int Percent(float progress);
    static std::string FormatPercentage(float progress, std::string_view prefixText);

    static std::string FormatTextWithColor(std::string_view text, Base::Color color);
    static std::string FormatTextBold(std::string_view text);
};

struct ColorUtils {
    // Three, four, six or eight hexadecimal digits, with or without a leading "#". White for anything else.
    static Base::Color ColorFromString(std::string_view colorString);
};

}  // namespace TolkCommon::Utils

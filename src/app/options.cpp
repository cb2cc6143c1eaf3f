/*
 * Reads the command line from left to right into Options, taking an option's value from the same
 * argument or the next. ParseSize and ParseSeed turn the text of a value into numbers through
 * ParseWhole, and what they or ParseOptions cannot accept ends the parsing with a UsageError.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>

#include "platform/host/window.h"

namespace App {
namespace {

constexpr int LARGEST_SIDE = 8192;

// The whole text must be the number: "12x" stops at the x and gives nothing, as do an empty text,
// a leading space or "+", and a number too large for the type.
template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace

Options ParseOptions(std::span<const std::string_view> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        // A value comes either in the next argument or, as GNU tools also take it, after "=" in this one.
        const std::string_view argument = *next++;
        const std::size_t equals = argument.find('=');
        const std::string_view option = argument.substr(0, equals);
        const std::optional<std::string_view> attached =
            equals == std::string_view::npos ? std::nullopt : std::optional(argument.substr(equals + 1));
        const auto value = [&] {
            // "--scene=" is refused as empty, while "--scene" takes whatever argument comes next,
            // even "--help"; moving next past it keeps the loop from reading it as an option.
            if (attached ? attached->empty() : next == arguments.end())
                throw UsageError(fmt::format("{} needs a value", option));
            return attached ? *attached : *next++;
        };
        const auto flag = [&] {
            if (attached) throw UsageError(fmt::format("{} takes no value", option));
            return true;
        };

        if (option == "--scene") {
            options.scene = value();
        } else if (option == "--size") {
            options.size = ParseSize(value());
        } else if (option == "--seed") {
            options.seed = ParseSeed(value());
        } else if (option == "--help") {
            options.help = flag();
        } else if (option == "--version") {
            options.version = flag();
        } else {
            throw UsageError(fmt::format("unknown option \"{}\"; --help lists them", argument));
        }
    }
    return options;
}

glm::ivec2 ParseSize(std::string_view text) {
    const auto side = [text](std::string_view digits) {
        // Digits that cannot be read count as 0 and go through the same range check.
        const int pixels = ParseWhole<int>(digits).value_or(0);
        if (pixels >= Platform::SMALLEST_WINDOW_SIDE && pixels <= LARGEST_SIDE) return pixels;
        throw UsageError(fmt::format("--size takes WxH, each from {} to {}, not \"{}\"",
                                     Platform::SMALLEST_WINDOW_SIDE, LARGEST_SIDE, text));
    };
    const std::size_t cross = text.find('x');
    // Only the first x divides: "800x600x2" leaves "600x2" for the height, which is no whole
    // number, and "800" alone leaves an empty one.
    return {side(text.substr(0, cross)), side(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

std::uint64_t ParseSeed(std::string_view text) {
    // For an unsigned type from_chars takes no minus sign, so "-1" is refused rather than wrapped
    // round.
    if (const auto seed = ParseWhole<std::uint64_t>(text)) return *seed;
    throw UsageError(fmt::format("--seed takes a whole number from 0 to {}, not \"{}\"",
                                 std::numeric_limits<std::uint64_t>::max(), text));
}

}  // namespace App

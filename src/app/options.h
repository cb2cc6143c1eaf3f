// The command line. Whatever is wrong with it is a UsageError whose text is one line for the user.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace App {

// A command line that cannot be followed, and nothing else: the program exits with its own status for it.
class UsageError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct Options {
    std::optional<std::string> scene;
    glm::ivec2 size{1280, 720};
    std::optional<std::uint64_t> seed;
    bool help = false;
    bool version = false;
};

// Without the program's name. An option's value is the next argument, or follows the option after "="
// ("--size=800x600").
Options ParseOptions(std::span<const std::string_view> arguments);

glm::ivec2 ParseSize(std::string_view text);
std::uint64_t ParseSeed(std::string_view text);

}  // namespace App

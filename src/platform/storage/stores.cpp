#include "platform/storage/stores.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/files.h"
#include "base/log.h"

namespace Platform {
namespace {

using nlohmann::json;

// A save holds a few hundred bytes: a file past this is none of ours, and is set aside unread.
constexpr std::size_t LIMIT_BYTES = 1 << 20;

// The file's text; nothing when there is no file yet, or no folder that could hold one. Only a regular file
// is read; a link is refused rather than followed, since the next save would put a file of its own in the
// link's place. What is found wrong throws std::runtime_error, and a file that could not be read
// std::system_error.
std::optional<std::string> ReadStored(const Base::Folder& folder, std::string_view name) {
    // Where no folder stands, or something else than one, there is nothing that a later save could write
    // over; a folder that cannot be opened, or one that cannot even be seen, may hold the file, unread.
    try {
        folder.Descriptor();
    } catch (const std::system_error&) {
        namespace fs = std::filesystem;
        std::error_code ignored;
        const fs::file_type standing = status(folder.Path(), ignored).type();
        if (standing != fs::file_type::directory && standing != fs::file_type::none) return std::nullopt;
        throw;
    }
    try {
        return Base::File(folder, name, O_RDONLY, Base::File::Opening::RegularOnly).ReadAll(LIMIT_BYTES);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory ||
            error.code() == std::errc::not_a_directory)
            return std::nullopt;
        if (error.code() == std::errc::file_too_large) throw std::runtime_error(error.what());
        throw;
    }
}

std::optional<KeyValueFile::Value> ToValue(const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return value.get<std::string>();
    const bool fitsInt = value.is_number_unsigned()
                             ? std::in_range<int>(value.get<std::uint64_t>())
                             : value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
    if (fitsInt) return value.get<int>();
    return std::nullopt;
}

// Checks a whole text as the parser reads it, without building a tree: a level of depth then costs the parser
// a bit of its state, and no memory or recursion besides.
class Checker final : public json::json_sax_t {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        // Past the library's "[json.exception.parse_error.101] " lies what a reader can use.
        const std::string_view what = error.what();
        const std::size_t mark = what.find("] ");
        problem = mark == std::string_view::npos ? what : what.substr(mark + 2);
        return false;
    }

    std::string problem;
};

// A member of the stored object, as the spans of its key and its value in the text.
struct Member {
    std::string_view key;
    std::string_view value;
};

constexpr std::string_view WHITESPACE = " \t\n\r";

std::size_t SkipWhitespace(std::string_view text, std::size_t at) {
    return std::min(text.find_first_not_of(WHITESPACE, at), text.size());
}

// Where the string that opens at `at` ends, just past its closing quote.
std::size_t EndOfString(std::string_view text, std::size_t at) {
    // A backslash takes the character after it, a quote among them.
    at = text.find_first_of("\"\\", at + 1);
    while (text[at] == '\\') at = text.find_first_of("\"\\", at + 2);
    return at + 1;
}

// Where the value that starts at `at` ends. A loop that follows strings and brackets, and nothing else, finds
// it, since the parser has accepted the text: anything else than a string, an object or an array runs up to
// the next delimiter.
std::size_t EndOfValue(std::string_view text, std::size_t at) {
    if (text[at] != '{' && text[at] != '[') {
        return text[at] == '"' ? EndOfString(text, at)
                               : std::min(text.find_first_of(",}] \t\n\r", at), text.size());
    }
    std::size_t depth = 0;
    do {
        at = text.find_first_of("\"{}[]", at);
        if (text[at] == '"') {
            at = EndOfString(text, at);
            continue;
        }
        depth = text[at] == '{' || text[at] == '[' ? depth + 1 : depth - 1;
        ++at;
    } while (depth > 0);
    return at;
}

// The members of the object that an accepted text holds, in their order; nothing when it holds no object.
std::optional<std::vector<Member>> Members(std::string_view text) {
    // The parser reads past a byte order mark.
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    std::size_t at = SkipWhitespace(text, text.starts_with(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.size() : 0);
    if (at == text.size() || text[at] != '{') return std::nullopt;

    std::vector<Member> members;
    at = SkipWhitespace(text, at + 1);
    while (text[at] == '"') {
        const std::size_t keyEnd = EndOfString(text, at);
        const std::size_t valueStart = SkipWhitespace(text, SkipWhitespace(text, keyEnd) + 1);
        const std::size_t valueEnd = EndOfValue(text, valueStart);
        members.push_back({text.substr(at, keyEnd - at), text.substr(valueStart, valueEnd - valueStart)});
        // A comma and the next key, or the closing brace.
        at = SkipWhitespace(text, valueEnd);
        if (text[at] == ',') at = SkipWhitespace(text, at + 1);
    }
    return members;
}

}  // namespace

KeyValueFile::KeyValueFile(Base::Folder folder, std::string name)
    : folder(std::move(folder)), name(std::move(name)) {
    try {
        Read();
    } catch (const std::system_error& error) {
        // Not damage: the file may be whole, and the next run may read it.
        unread = true;
        Base::LogError("{}: it is left as it is, and this run starts from defaults and keeps no change to it",
                       error.what());
    } catch (const std::exception& error) {
        SetAside(error.what());
    }
}

void KeyValueFile::Read() {
    const std::optional<std::string> text = ReadStored(folder, name);
    if (!text) return;

    Checker checker;
    if (!json::sax_parse(*text, &checker)) throw std::runtime_error(checker.problem);
    const std::optional<std::vector<Member>> members = Members(*text);
    if (!members) throw std::runtime_error("it does not hold a JSON object");
    // Only a value that is no object or array is parsed, and so each parse is of a few bytes. A key that
    // stands twice takes its last value, as a parser's tree would.
    for (const auto& [key, value] : *members) {
        const bool nested = value.front() == '{' || value.front() == '[';
        std::optional<Value> ours = nested ? std::nullopt : ToValue(json::parse(value));
        values.insert_or_assign(json::parse(key).get<std::string>(),
                                ours ? AsStored(std::move(*ours)) : Stored(Foreign{std::string(value)}));
    }
}

void KeyValueFile::SetAside(std::string_view reason) const {
    std::string outcome;
    try {
        outcome = "It is kept as " + Base::SetAside(folder, name).string();
    } catch (const std::system_error& error) {
        outcome = "It could not be set aside: " + error.code().message();
    }
    Base::LogWarning("{} cannot be used ({}); starting from defaults. {}", (folder.Path() / name).string(),
                     reason, outcome);
}

KeyValueFile::Stored KeyValueFile::AsStored(Value value) {
    return std::visit([](auto& held) { return Stored(std::move(held)); }, value);
}

void KeyValueFile::Set(std::string_view key, Value value) {
    Stored stored = AsStored(std::move(value));
    const auto entry = values.find(key);
    if (entry != values.end() && entry->second == stored) return;
    values.insert_or_assign(std::string(key), std::move(stored));
    changed = true;
}

void KeyValueFile::Erase(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changed = true;
}

std::string KeyValueFile::Text(bool indented) const {
    const auto dump = [](const json& value) {
        return value.dump(-1, ' ', false, json::error_handler_t::replace);
    };
    std::string text = "{";
    for (const auto& [key, value] : values) {
        if (text.size() > 1) text += ',';
        text.append(indented ? "\n  " : "").append(dump(key)).append(indented ? ": " : ":");
        std::visit(
            [&](const auto& held) {
                if constexpr (std::is_same_v<std::decay_t<decltype(held)>, Foreign>) {
                    text += held.text;
                } else {
                    text += dump(held);
                }
            },
            value);
    }
    return text.append(indented && !values.empty() ? "\n}\n" : "}\n");
}

void KeyValueFile::Flush() {
    if (!changed || unread) return;
    try {
        std::string text = Text(/*indented=*/true);
        if (text.size() > LIMIT_BYTES) text = Text(/*indented=*/false);
        // The next start would set such a file aside, and every value with it: the one on the disk stays.
        if (text.size() > LIMIT_BYTES)
            throw std::length_error(fmt::format("{} would be {} bytes, over the limit of {}",
                                                (folder.Path() / name).string(), text.size(), LIMIT_BYTES));
        if (const auto setAside = Base::WriteFileAtomically(folder, name, text))
            Base::LogWarning("{}", *setAside);
        changed = false;
    } catch (const std::exception& error) {
        Base::LogWarning("Nothing was saved: {}", error.what());
    }
}

}  // namespace Platform

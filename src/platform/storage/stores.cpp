#include "platform/storage/stores.h"

#include <fcntl.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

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

    const json contents = json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!contents.is_object()) throw std::runtime_error("it does not hold a JSON object");
    for (const auto& entry : contents.items()) {
        if (auto value = ToValue(entry.value())) {
            values.emplace(entry.key(), std::move(*value));
        } else {
            foreign.emplace(entry.key(), entry.value().dump(-1, ' ', false, json::error_handler_t::replace));
        }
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

void KeyValueFile::Set(std::string_view key, Value value) {
    const auto entry = values.find(key);
    if (entry != values.end() && entry->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    foreign.erase(std::string(key));
    changed = true;
}

void KeyValueFile::Erase(std::string_view key) {
    if (values.erase(std::string(key)) + foreign.erase(std::string(key)) > 0) changed = true;
}

void KeyValueFile::Flush() {
    if (!changed || unread) return;
    try {
        json contents = json::object();
        for (const auto& [key, text] : foreign) contents[key] = json::parse(text);
        for (const auto& [key, value] : values) {
            contents[key] = std::visit([](const auto& held) { return json(held); }, value);
        }
        if (const auto setAside = Base::WriteFileAtomically(
                folder, name, contents.dump(2, ' ', false, json::error_handler_t::replace) + '\n'))
            Base::LogWarning("{}", *setAside);
        changed = false;
    } catch (const std::exception& error) {
        Base::LogWarning("Nothing was saved: {}", error.what());
    }
}

}  // namespace Platform

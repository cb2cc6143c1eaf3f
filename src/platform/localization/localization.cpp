/*
 * Builds one table of texts and answers lookups from it. The constructor reads English first and
 * then lays at most one other language over it, term by term, so a term missing there keeps its
 * English text. Translate changes nothing and sends both the term and its parameters' values
 * through Lookup.
 */
#include "platform/localization/localization.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "platform/storage/assets.h"

namespace Platform {
namespace {

void ReadTable(const std::filesystem::path& file, Localization::Table& texts) {
    ReadJsonAsset(file, [&texts](const nlohmann::json& table) {
        if (!table.is_object()) throw std::invalid_argument("expected an object of terms");
        for (const auto& entry : table.items()) {
            if (!entry.value().is_string())
                throw std::invalid_argument("\"" + entry.key() + "\" is not a text");
            texts[entry.key()] = entry.value();
        }
    });
}

}  // namespace

Localization::Localization(const std::filesystem::path& folder, std::string_view locales) {
    ReadTable(folder / "en.json", texts);

    for (std::string_view rest = locales; !rest.empty();) {
        // A last entry has no colon, so `npos` is cut to the length. For "vi_VN.UTF-8:fr", `colon`
        // is 11, the locale is "vi_VN.UTF-8" and its language "vi".
        const std::size_t colon = std::min(rest.find(':'), rest.size());
        const std::string_view locale = rest.substr(0, colon);
        rest.remove_prefix(std::min(colon + 1, rest.size()));
        const std::string language(locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz")));
        // English is loaded already, so "en:fr" stops here and never tries French.
        if (language == languageCode) return;
        const std::filesystem::path file = folder / (language + ".json");
        std::error_code unreachable;
        if (!language.empty() && std::filesystem::exists(file, unreachable)) {
            ReadTable(file, texts);
            languageCode = language;
            return;
        }
    }
}

std::string Localization::Translate(std::string_view term, const Parameters& parameters) const {
    if (!texts.contains(term)) Base::LogWarning("No translation for the term \"{}\".", term);

    std::string text(Lookup(term));
    for (const auto& [name, value] : parameters) {
        const std::string placeholder = '{' + name + '}';
        const std::string_view shown = Lookup(value);
        // The search resumes behind the inserted text, so a value that contains its own
        // placeholder cannot keep the loop going forever.
        for (auto at = text.find(placeholder); at != text.npos;
             at = text.find(placeholder, at + shown.size())) {
            text.replace(at, placeholder.size(), shown);
        }
    }
    return text;
}

std::string_view Localization::Lookup(std::string_view term) const {
    const auto entry = texts.find(term);
    return entry == texts.end() ? term : std::string_view(entry->second);
}

}  // namespace Platform

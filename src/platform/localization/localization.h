// Texts by term key, from one JSON file per language ("en.json"). The language is fixed for the run.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Platform {

class Localization {
public:
    using Table = std::map<std::string, std::string, std::less<>>;
    using Parameters = Table;

    // `locales` is one locale ("vi", "vi_VN.UTF-8") or a list of them with the favourite first, separated by
    // ':' as in LANGUAGE ("fr:vi_VN"). Takes the first language of the list that the folder has, and
    // otherwise English. Throws AssetError for a broken file.
    Localization(const std::filesystem::path& folder, std::string_view locales);

    const std::string& LanguageCode() const { return languageCode; }

    // The term's text with each "{name}" replaced by its parameter; a parameter whose value is itself a
    // term is shown translated. A term that the language lacks comes in English, and an unknown one as it
    // is, with a warning.
    std::string Translate(std::string_view term, const Parameters& parameters = {}) const;

private:
    std::string_view Lookup(std::string_view term) const;

    std::string languageCode = "en";
    Table texts;
};

}  // namespace Platform

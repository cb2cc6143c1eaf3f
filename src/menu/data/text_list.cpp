/*
 * Reads lists of texts from JSON and turns any failed check into an error that names its entry.
 */
#include "menu/data/text_list.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace App::Data {

void Require(bool holds, const std::string& problem) {
    if (!holds) throw std::invalid_argument(problem);
}

std::vector<std::string> ReadTextList(const nlohmann::json& file, const std::string& key,
                                      const std::function<void(const std::string&)>& check) {
    // The test for the key comes first, since indexing a const object with a missing key is
    // undefined.
    Require(file.contains(key) && file[key].is_array(), "there is no array " + key);
    std::vector<std::string> texts;
    for (const nlohmann::json& entry : file[key]) {
        try {
            Require(entry.is_string(), "is not a text");
            if (check) check(entry);
        } catch (const std::exception& error) {
            // Only accepted entries are in the list, so its size is the index of the failing one:
            // the third gives key[2].
            throw std::invalid_argument(
                fmt::format("{}[{}], {}: {}", key, texts.size(), entry.dump(), error.what()));
        }
        texts.push_back(entry);
    }
    return texts;
}

}  // namespace App::Data

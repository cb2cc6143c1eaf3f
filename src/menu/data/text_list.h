// Reading the menu's data files, with errors that name the entry at fault.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace App::Data {

// Throws std::invalid_argument with `problem` unless the condition holds.
void Require(bool holds, const std::string& problem);

// The array of texts under `key`. `check` rejects an entry by throwing.
std::vector<std::string> ReadTextList(const nlohmann::json& file, const std::string& key,
                                      const std::function<void(const std::string&)>& check = {});

}  // namespace App::Data

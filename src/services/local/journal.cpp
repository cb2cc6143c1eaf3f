#include "services/local/journal.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "services/wall_time.h"

namespace Services::Local {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

void Journal::Append(const Json& fields) const {
    Json entry{{"time", FormatWallTime(WallTimeNow())}};
    entry.update(fields);
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    if (line.size() > limitBytes) throw std::length_error("a line is too long for " + path.string());

    if (Prepare() && fs::file_size(path) + line.size() > limitBytes)
        fs::rename(path, fs::path(path) += ".old");
    std::ofstream file(path, std::ios::app);
    if (!(file << line << std::flush)) throw std::runtime_error("cannot write to " + path.string());
}

bool Journal::Prepare() const {
    std::error_code ignored;  // Opening the file tells all that matters.
    fs::create_directories(path.parent_path(), ignored);
    return std::ofstream(path, std::ios::app).is_open();
}

}  // namespace Services::Local

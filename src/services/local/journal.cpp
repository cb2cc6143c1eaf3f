#include "services/local/journal.h"

#include <nlohmann/json.hpp>

#include "services/wall_time.h"

namespace Services::Local {

using Json = nlohmann::ordered_json;

void Journal::Append(const Json& fields) const {
    Json entry{{"time", FormatWallTime(WallTimeNow())}};
    entry.update(fields);
    file.Append(entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
}

}  // namespace Services::Local

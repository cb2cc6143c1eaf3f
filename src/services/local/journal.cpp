/*
 * Turns JSON fields into single lines that start with the time, hands them to the bounded file,
 * and logs whatever the file reports as set aside.
 */
#include "services/local/journal.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "services/wall_time.h"

namespace Services::Local {
namespace {

using Json = nlohmann::ordered_json;

void Report(const std::optional<std::string>& setAside) {
    if (setAside) Base::LogWarning("{}", *setAside);
}

}  // namespace

void Journal::Append(const Json& fields) const {
    Json entry{{"time", FormatWallTime(WallTimeNow())}};
    entry.update(fields);
    // An indent of -1 keeps the entry on one line, with line breaks inside strings escaped.
    // Without the replace handler, invalid UTF-8 in a field would make dump throw.
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    try {
        Report(file.Append(line));
    } catch (const Base::LockHeldByAnother& refused) {
        if (refused.FirstOfItsSpell())
            Base::LogError("the lines of {} are not kept while another program holds its lock",
                           file.Path().string());
    }
}

bool Journal::Prepare() const {
    try {
        Report(file.Prepare());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace Services::Local

// A file of JSON lines that never outgrows its limit: when it is full it becomes "<name>.old", in place of
// the last one, and a new file begins. What has to be set aside to keep it a regular file is a warning in the
// log.
#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "base/files.h"

namespace Services::Local {

class Journal {
public:
    Journal(Base::Folder folder, std::string name, std::size_t limitBytes)
        : file(std::move(folder), std::move(name), limitBytes) {}

    // Writes the time and then `fields` as one line. Throws when it cannot, or the line alone is over the
    // limit.
    void Append(const nlohmann::ordered_json& fields) const;
    // Makes the folder and the file where they are missing, and tells whether lines can be written.
    bool Prepare() const;

private:
    Base::BoundedFile file;
};

}  // namespace Services::Local

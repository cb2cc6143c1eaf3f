// The data folder belongs to one running copy of the app at a time. Each copy reads the stores once and
// writes them whole, so two copies on one folder would undo each other's saves. The lock is the kernel's
// advisory one on a file in the folder: a copy that ends, however it ends, lets it go.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/files.h"

namespace Platform {

// Another running copy holds the folder.
class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FolderLock {
public:
    // Takes the lock on `lockFile`, making it and its folder when they are missing. Throws FolderInUse,
    // having changed nothing, when another copy holds it. A folder that can take no lock file, such as one
    // on a disk that is read-only, is no reason to stop: the lock is then simply not held.
    explicit FolderLock(std::filesystem::path lockFile);

    bool IsHeld() const { return file.has_value(); }
    // Why the lock is not held.
    const std::string& Problem() const { return problem; }

    // Removes the drafts that a kill during a save left in the folder, and tells how many there were. Only
    // the holder may: a live copy's draft looks the same.
    int RemoveDrafts() const;

private:
    std::filesystem::path path;
    std::optional<Base::File> file;
    std::string problem;
};

}  // namespace Platform

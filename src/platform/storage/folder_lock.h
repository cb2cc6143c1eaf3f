// The data folder belongs to one running copy of the app at a time. Each copy reads the stores once and
// writes them whole, so two copies on one folder would undo each other's saves.
//
// The lock is the kernel's advisory one on the folder itself, opened as a folder, and a copy that ends,
// however it ends, lets it go. No file in the folder takes part: nothing that stands at any name in it, nor
// a file deleted or renamed there, can take the lock from its holder or keep it from being taken. A copy
// writes into its folder only through the folder's own descriptor (see Base::Folder), so a folder deleted
// under a running copy is no door for a second one: that one makes a new folder and locks it, and the first
// writes nothing into it.
#pragma once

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
    // Takes the lock on `folder`, making the folder when it is missing, and holds it while this object lives.
    // Throws FolderInUse, having changed nothing, when another copy holds it. A folder that can take no lock,
    // such as one that can be neither made nor read, or one on a file system that locks no folders, is no
    // reason to stop: the lock is then simply not held.
    explicit FolderLock(Base::Folder folder);

    bool IsHeld() const { return locked.has_value(); }
    // Why the lock is not held.
    const std::string& Problem() const { return problem; }

    // Removes the drafts that a kill during a save left in the folder, and tells how many there were. Only
    // the holder may: a live copy's draft looks the same.
    int RemoveDrafts() const;

private:
    Base::Folder folder;
    // The folder opened once more: the lock goes with this descriptor, and the writes keep the folder's own.
    std::optional<Base::File> locked;
    std::string problem;
};

}  // namespace Platform

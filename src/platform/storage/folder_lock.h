// The data folder belongs to one running copy of the app at a time. Each copy reads the stores once and
// writes them whole, so two copies on one folder would undo each other's saves.
//
// The lock is the kernel's advisory one on the folder itself, opened as a folder, and a copy that ends,
// however it ends, lets it go. No file in the folder takes part: nothing that stands at any name in it, nor
// a file deleted or renamed there, can take the lock from its holder or keep it from being taken. A copy
// writes into its folder only through the folder's own descriptor (see Base::Folder), so a folder deleted
// under a running copy is no door for a second one: that one makes a new folder and locks it, and the first
// writes nothing into it.
//
// The lock goes with the folder's own descriptor, taken as the folder is opened (see Base::Folder::Lock), so
// a copy never writes into its folder unlocked: one that could not open it at the start, on a full disk,
// takes the lock once it does, or, should another copy have it by then, writes nothing more into the folder
// and says so once on standard error. The one folder held unlocked is one that may be written but not read.
// Only the run's data folder locks: other Base::Folder values on the same folder take no part.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "base/files.h"

namespace Platform {

// Another running copy holds the folder.
class FolderInUse : public std::runtime_error {
public:
    explicit FolderInUse(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return folder; }

private:
    std::filesystem::path folder;
};

class FolderLock {
public:
    // Takes the lock on `folder`, making the folder when it is missing, and has it held for as long as the
    // folder is, by any of its copies. Throws FolderInUse, having changed nothing, when another copy holds
    // it. A folder that cannot be opened yet is no reason to stop: it takes the lock when it is. Nor is one
    // that can take no lock, one that may be written but not read or one on a file system that locks no
    // folders: the lock is then simply not held.
    explicit FolderLock(Base::Folder folder);

    bool IsHeld() const;
    // Why the lock was not held at the start.
    const std::string& Problem() const { return problem; }

    // Removes the drafts that a kill during a save left in the folder, and tells how many there were. Only
    // the holder may: a live copy's draft looks the same.
    int RemoveDrafts() const;

private:
    Base::Folder folder;
    std::string problem;
};

}  // namespace Platform

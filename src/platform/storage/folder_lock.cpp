#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>

namespace Platform {

FolderLock::FolderLock(Base::Folder held) : folder(std::move(held)) {
    try {
        locked.emplace(folder, ".", O_RDONLY | O_DIRECTORY);
        if (locked->TryLock()) return;
    } catch (const std::exception& error) {
        locked.reset();
        problem = error.what();
        return;
    }
    locked.reset();
    throw FolderInUse(
        fmt::format("another copy of the game is running on the data folder {}", folder.Path().string()));
}

int FolderLock::RemoveDrafts() const {
    return IsHeld() ? Base::RemoveDrafts(folder) : 0;
}

}  // namespace Platform

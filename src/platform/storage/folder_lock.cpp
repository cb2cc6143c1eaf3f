#include "platform/storage/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>

namespace Platform {

FolderLock::FolderLock(std::filesystem::path lockFile) : path(std::move(lockFile)) {
    try {
        std::filesystem::create_directories(path.parent_path());
        file.emplace(path, O_RDONLY | O_CREAT, Base::File::Opening::RegularOnly);
        if (file->TryLock()) return;
    } catch (const std::exception& error) {
        file.reset();
        problem = error.what();
        return;
    }
    file.reset();
    throw FolderInUse(fmt::format("another copy of the game is running on the data folder {}",
                                  path.parent_path().string()));
}

int FolderLock::RemoveDrafts() const {
    return IsHeld() ? Base::RemoveDrafts(path.parent_path()) : 0;
}

}  // namespace Platform

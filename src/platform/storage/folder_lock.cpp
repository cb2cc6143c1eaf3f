#include "platform/storage/folder_lock.h"

#include <fmt/core.h>

#include <system_error>

#include "base/log.h"

namespace Platform {

FolderInUse::FolderInUse(std::filesystem::path inUse)
    : std::runtime_error(
          fmt::format("another copy of the game is running on the data folder {}", inUse.string())),
      folder(std::move(inUse)) {}

FolderLock::FolderLock(Base::Folder held) : folder(std::move(held)) {
    // Straight to standard error: the log may be what found the lock taken, in the middle of its own line,
    // and its file is no longer this copy's.
    const auto refusedLater = [path = folder.Path().string()] {
        Base::WriteToTerminal(
            fmt::format("error: the choices and progress of this run will not be kept: another copy of the "
                        "game holds the data folder {}",
                        path));
    };
    try {
        problem = folder.Lock(refusedLater);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::operation_would_block) throw FolderInUse(folder.Path());
        problem = fmt::format("{}; it is locked once it can be opened", error.what());
    }
}

bool FolderLock::IsHeld() const {
    return folder.IsLocked();
}

int FolderLock::RemoveDrafts() const {
    return IsHeld() ? Base::RemoveDrafts(folder) : 0;
}

}  // namespace Platform

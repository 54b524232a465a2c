#include "game/SaveLock.h"

#include "game/ListedName.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// The lock in the private folder on the file of that name in directory, or none.
LockFile PrivateLock(const std::string& directory, const std::string& fileName) {
    const std::optional<std::string> folder = PrivateLockDirectory();
    struct stat holder = {};
    if (!folder || stat(directory.c_str(), &holder) != 0) return LockFile();
    return LockFile(*folder + '/' + PrivateLockName(holder.st_dev, holder.st_ino, fileName));
}

} // namespace

SaveLock::SaveLock(const std::string& target, const ProcessOwner& ownerOf) {
    const fs::path path(target);
    const std::string directory = path.has_parent_path() ? path.parent_path().string() : ".";
    // A file system blind to letter case lists one name for every spelling of the file.
    const std::string fileName =
        path.has_parent_path() ? path.filename().string() : ListedName(target);
    besideFile_ = LockFileName(path.has_parent_path() ? target : fileName);
    private_ = PrivateLock(directory, fileName);
    if (private_.Outcome() == LockFile::State::Busy) {
        state_ = State::Busy;
        return;
    }
    const bool besideSound = OnlyMineToWrite(directory);
    if (besideSound) beside_ = LockFile(besideFile_, ownerOf);
    Settle(besideSound);
}

// Busy on either side is another game's save; held on either, with none busy, guards. Else
// the beside lock tells why none could be had.
void SaveLock::Settle(bool besideSound) {
    if (beside_.Outcome() == LockFile::State::Busy) {
        private_ = LockFile();
        state_ = State::Busy;
        return;
    }
    if (private_.Outcome() == LockFile::State::Held || beside_.Outcome() == LockFile::State::Held) {
        state_ = State::Held;
        return;
    }
    state_ = State::Unguarded;
    error_ = beside_.Error();
    if (!besideSound)
        why_ = NoLock::SharedFolder;
    else if (beside_.Outcome() == LockFile::State::Foreign)
        why_ = beside_.Error() == EEXIST ? NoLock::StrangersFile : NoLock::StrangersHold;
    else
        why_ = NoLock::FileSystem;
}

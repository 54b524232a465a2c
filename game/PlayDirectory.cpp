#include "game/PlayDirectory.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string noted;
// The play directory itself, by device and inode, which no rename changes.
struct stat notedDirectory = {};

bool SameDirectory(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What stands at the noted path, if it is a directory.
bool DirectoryAtNotedPath(struct stat& found) {
    return !noted.empty() && stat(noted.c_str(), &found) == 0 && S_ISDIR(found.st_mode);
}

// The directory the game is in has a name: it was not removed, and its disk is attached.
bool CurrentDirectoryNamed() {
    struct stat here = {};
    return !CurrentDirectoryPath().empty() && stat(".", &here) == 0 && here.st_nlink > 0;
}

} // namespace

void RememberPlayDirectory() {
    noted = CurrentDirectoryPath();
    if (stat(".", &notedDirectory) != 0) noted.clear();
}

std::string PlayDirectoryPath() {
    return noted.empty() ? CurrentDirectoryPath() : noted;
}

bool PlayDirectoryLost() {
    if (noted.empty()) return false;
    struct stat atPath = {}, here = {};
    return stat(noted.c_str(), &atPath) != 0 || stat(".", &here) != 0 ||
           !SameDirectory(atPath, here) || !CurrentDirectoryNamed();
}

std::string CurrentDirectoryPath() {
    std::error_code failed;
    const fs::path here = fs::current_path(failed);
    return failed ? std::string() : here.string();
}

bool PlayDirectoryReplaced() {
    struct stat atPath = {};
    return !CurrentDirectoryNamed() && DirectoryAtNotedPath(atPath) &&
           !SameDirectory(atPath, notedDirectory);
}

void ReturnToPlayDirectory() {
    struct stat atPath = {};
    if (CurrentDirectoryNamed() || !DirectoryAtNotedPath(atPath) ||
        !SameDirectory(atPath, notedDirectory))
        return;
    // Where that fails, the game stays, and its next save says the directory is lost.
    if (chdir(noted.c_str()) != 0) return;
}
